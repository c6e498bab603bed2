#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ui/AvatarView.h"
#include "core/ui/DialogBaseLayer.h"
#include "engine/text/Label.h"

namespace lumora {

/// The card that the own profile and another player's share: a portrait over the name, four rows of figures, and a
/// strip for buttons.
class ProfileCard : public DialogBaseLayer {
protected:
    static constexpr const char* kPictureTag = "_fetchPlayerDetail";

    struct Facts {
        std::string name;
        int level;
        int chips;
        int coins;
        int likes;
    };
    struct Row {
        engine::Node* icon = nullptr;
        engine::Label* figure = nullptr;
    };

    /// Of an Account or a Player.
    template <class Person>
    [[nodiscard]] static Facts _factsOf(const Person& person) {
        return {person.getName(), person.getLevel(), person.getChip(), person.getCoin(), person.getLike()};
    }

    void _build(const Facts& facts);
    /// `offset` is from the strip's middle, as a share of its width.
    void _addButton(std::string_view title, float width, float offset, std::function<void()> action);

    AvatarView* _avatar = nullptr;
    engine::Label* _nameLabel = nullptr;
    Row _likes;

private:
    void _addPortrait(const engine::Node& innerPanel, std::string_view name);
    Row _addRow(int index, std::string_view icon, std::string_view figure);

    engine::Node* _strip = nullptr;
    engine::Node* _avatarFrame = nullptr;
    float _iconWidth = 0; ///< The first row's, by which all rows line up.
};

} // namespace lumora
