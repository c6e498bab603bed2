#pragma once

#include "core/Singleton.h"
#include "core/model/Setting.h"

namespace lumora {

/// The music and effect switches. A switch changes only when the change has been stored.
class SettingManager final : public Singleton<SettingManager> {
public:
    void init();

    [[nodiscard]] bool isMusicOn();
    [[nodiscard]] bool isEffectOn();
    void switchMusic(bool on);
    void switchEffect(bool on);

private:
    Setting& _fetchSetting();
    void _switch(const std::string& column, void (Setting::*set)(std::string), bool on);

    engine::Ref<Setting> _setting;
};

} // namespace lumora
