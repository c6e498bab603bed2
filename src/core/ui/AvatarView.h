#pragma once

#include <string>
#include <string_view>

#include "core/net/HttpManager.h"
#include "core/net/HttpSubject.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace lumora {

/// A player's picture, centred on the node's position. It shows a placeholder until a download has come, keeps what it
/// shows when one fails, and takes no download but the last that it asked for.
class AvatarView : public engine::Node, public HttpObserver {
public:
    struct Style {
        std::string_view placeholder; ///< Empty for none.
        float placeholderSide;
        float pictureSide; ///< What a picture's shorter side is scaled to.
        bool isRound;
    };
    static constexpr Style kRound{"head.png", 88, 88, true};
    /// At a console or a seat, where the whole placeholder fits the circle.
    static constexpr Style kSeated{"head.png", 80, 88, true};
    static constexpr Style kPortrait{"head-2.png", 140, 140, false};

    [[nodiscard]] static AvatarView* create(const Style& style) { return engine::make<AvatarView>(style); }

    explicit AvatarView(const Style& style) : _style(style) {}
    bool init() override;

    /// The signed-in player's picture: from the cache file, or else downloaded into it.
    void fetchOwn(const std::string& tag = "_fetchAccountAvatar");
    /// Does nothing for an empty URL.
    void fetch(const std::string& url, const std::string& tag);
    /// Back to the placeholder; a download under way is dropped.
    void reset();

    void OnNotify(const std::string& tag, const engine::HttpResponse& response) override;

private:
    void _show(engine::Image picture);
    void _showFitted(engine::Node* sprite, float side);

    Style _style;
    engine::Node* _holder = nullptr;
    RequestId _download = 0;
    bool _isOwn = false;
};

} // namespace lumora
