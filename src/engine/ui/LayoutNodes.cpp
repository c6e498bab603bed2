#include "engine/ui/LayoutNodes.h"

#include <algorithm>
#include <array>

#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 32;
constexpr float kDefaultFontSize = 24;
constexpr float kWidestOutline = 20;

template <class Group>
Node* makeGroup(const LayoutValue& /*keys*/) {
    Node* group = make<Group>();
    group->setCascadesOpacity(true);
    return group;
}

Node* makeSprite(const LayoutValue& keys) {
    Sprite* sprite = keys["image"] ? Sprite::fromFile(keys["image"].fileName()) : make<Sprite>();
    sprite->setAdditive(keys["additive"].flag());
    return sprite;
}

template <class Picture>
Picture* makePicture(const LayoutValue& keys) {
    auto* picture = make<Picture>(keys["image"].fileName());
    picture->setDimPicture(keys["dimImage"].fileName());
    picture->setTouchable(keys["touchable"].flag(picture->isTouchable()));
    if (keys["insets"]) {
        picture->setNineSlice(keys["insets"].rect(), picture->size());
    }
    return picture;
}

Node* makeImage(const LayoutValue& keys) {
    return makePicture<ImageWidget>(keys);
}

Node* makeButton(const LayoutValue& keys) {
    auto* button = makePicture<Button>(keys);
    if (keys["title"] || keys["font"]) {
        button->setTitle(keys["title"].text(), keys["font"].fileName(), keys["fontSize"].number(kDefaultFontSize));
        button->title()->setColor(keys["titleColor"].color());
    }
    return button;
}

Label* makeLabel(const LayoutValue& keys, std::string_view text, Color color) {
    Label* label = Label::inFont(text, keys["font"].fileName(), keys["fontSize"].number(kDefaultFontSize));
    label->setColor(color);
    return label;
}

Node* makeText(const LayoutValue& keys) {
    Label* label = makeLabel(keys, keys["text"].text(), kWhite);
    if (const LayoutValue outline = keys["outline"]) {
        label->setOutline(outline["color"].color(kBlack), std::clamp(outline["width"].number(1), 0.0f, kWidestOutline));
    }
    if (const LayoutValue shadow = keys["shadow"]) {
        label->setShadow(shadow["color"].color(kBlack), shadow["offset"].point());
    }
    if (const std::string_view align = keys["align"].text(); align == "left" || align == "right") {
        label->setAlign(align == "left" ? TextAlign::Left : TextAlign::Right);
    }
    if (keys["maxWidth"]) {
        label->setMaxWidth(keys["maxWidth"].number());
    }
    if (keys["size"]) {
        label->setBox(keys["size"].size());
    }
    return label;
}

Node* makeTextField(const LayoutValue& keys) {
    auto* field = make<TextField>(makeLabel(keys, {}, keys["textColor"].color()),
                                  makeLabel(keys, keys["placeholder"].text(), keys["placeholderColor"].color()));
    if (const float length = keys["maxLength"].number(); length > 0) {
        field->setMaxLength(static_cast<std::size_t>(length));
    }
    return field;
}

template <class View>
Node* makeView(const LayoutValue& /*keys*/) {
    return make<View>();
}

struct NodeType {
    std::string_view name;
    Node* (*make)(const LayoutValue& keys);
};

constexpr std::array kNodeTypes{
    NodeType{"node", makeGroup<Node>},
    NodeType{"sprite", makeSprite},
    NodeType{"image", makeImage},
    NodeType{"button", makeButton},
    NodeType{"text", makeText},
    NodeType{"textField", makeTextField},
    NodeType{"panel", makeGroup<Widget>},
    NodeType{"pageView", makeView<PageView>},
    NodeType{"listView", makeView<ListView>},
};

Node* makeNode(const LayoutValue& keys) {
    const auto type = std::ranges::find(kNodeTypes, keys["type"] ? keys["type"].text() : "node", &NodeType::name);
    if (type == kNodeTypes.end()) {
        keys.report("a node of an unknown type");
        return makeGroup<Node>(keys);
    }
    return type->make(keys);
}

void readCommonKeys(Node& node, const LayoutValue& keys) {
    const LayoutValue scale = keys["scale"];
    node.setName(keys["name"].text());
    node.setPosition(keys["position"].point());
    node.setAnchor(keys["anchor"].point(node.anchor()));
    node.setScale(scale.isList() ? scale.point({1, 1}) : Vec2(1, 1) * scale.number(1));
    node.setRotation(keys["rotation"].number());
    node.setOpacity(toByte(keys["opacity"].number(255)));
    node.setColor(keys["color"].color());
    node.setVisible(keys["visible"].flag(true));
}

void build(Node& node, const LayoutValue& keys, int depth) {
    readCommonKeys(node, keys);
    if (depth == kMaxDepth) {
        keys.report("nodes nested too deeply");
        return;
    }
    for (const LayoutValue& childKeys : keys["children"].elements()) {
        Node* child = makeNode(childKeys);
        build(*child, childKeys, depth + 1);
        node.add(child, static_cast<int>(childKeys["z"].number()));
    }
    // Last, since this is when a page view or a list puts its children in their places.
    if (keys["size"]) {
        node.setSize(keys["size"].size());
    }
}

} // namespace

void buildLayoutNodes(Node& root, const LayoutValue& description) {
    root.setCascadesOpacity(true);
    build(root, description, 0);
}

} // namespace engine
