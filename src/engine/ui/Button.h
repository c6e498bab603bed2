#pragma once

#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/ImageWidget.h"

namespace engine {

/// A touchable picture with a title, which darkens while it is pressed. Neither is among its children.
class Button : public ImageWidget {
public:
    explicit Button(std::string_view file = {});

    /// Gives the button its title, white and in its centre; a title that is too wide shrinks to fit.
    void setTitle(std::string_view text, std::string_view fontFile, float fontSize);
    /// Null until a title is set.
    [[nodiscard]] Label* title() const { return _title; }
    /// Changes the text of a title that is there.
    void setTitleText(std::string_view text);

    /// Makes the picture and the title shrink a little under the finger.
    void setZoomsOnPress(bool zooms) { _zoomsOnPress = zooms; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onResized() override;

private:
    Ref<Label> _title;
    bool _zoomsOnPress = false;
};

} // namespace engine
