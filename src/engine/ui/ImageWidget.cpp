#include "engine/ui/ImageWidget.h"

namespace engine {

ImageWidget::ImageWidget(std::string_view file) {
    setAnchor(anchors::kCenter);
    setPicture(file);
}

const std::string& ImageWidget::picture() const {
    return isBright() || _dimFile.empty() ? _brightFile : _dimFile;
}

void ImageWidget::setPicture(std::string_view file) {
    _brightFile = file;
    _refresh();
}

void ImageWidget::setDimPicture(std::string_view file) {
    _dimFile = file;
    _refresh();
}

void ImageWidget::setNineSlice(Rect middle, Size size) {
    _middle = middle;
    setSize(size);
}

void ImageWidget::setSize(Size size) {
    _givenSize = size;
    _refresh();
}

void ImageWidget::setBright(bool isBright) {
    Widget::setBright(isBright);
    _refresh();
}

void ImageWidget::_refresh() {
    const Rect whole = picture().empty() ? Rect() : textureCache().frame(picture()).source;
    Widget::setSize(_givenSize.value_or(whole.size));
    _face = whole.isEmpty() ? nullptr : NineSlice::create(picture(), _middle.value_or(whole), size());
    if (_face) {
        _face->setAnchor(anchors::kBottomLeft);
        _face->setGrey(!isBright() && _dimFile.empty());
    }
    onResized();
}

void ImageWidget::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, color());
}

void ImageWidget::drawPicture(Renderer& renderer, const DrawState& state, Color tint) {
    if (_face) {
        _face->setColor(tint);
        _face->render(renderer, state);
    }
}

} // namespace engine
