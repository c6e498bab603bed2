#pragma once

#include <functional>
#include <memory>

#include "core/platform/JavaSide.h"
#include "engine/base/Time.h"

namespace lumora {

/// Stands in for the phone app's Java side, and like it answers a moment later on the main thread. No real account or
/// money is involved: the Facebook user is one for each data folder, and every purchase succeeds, one at a time.
class DesktopJavaSide final : public JavaSide {
public:
    DesktopJavaSide();

    void connectToFacebook() override;
    void googlePlayBilling(const std::string& productId) override;
    [[nodiscard]] std::optional<std::string> getGooglePlayIAPList() override;

private:
    void _later(engine::Seconds wait, std::function<void()> answer);
    void _offerPushToken(const std::string& lastAccountId);

    bool _isPaying = false;
    std::shared_ptr<void> _lifetime = std::make_shared<char>();
};

} // namespace lumora
