#include "core/storage/SettingManager.h"

#include "core/storage/DataBaseManager.h"

namespace lumora {

void SettingManager::init() {
    DataBaseManager::getInstance()->createTable(
        "CREATE TABLE Setting(id INTEGER PRIMARY KEY, music INTEGER, effect INTEGER)", "Setting");
}

bool SettingManager::isMusicOn() {
    return _fetchSetting().getMusic() == "1";
}

bool SettingManager::isEffectOn() {
    return _fetchSetting().getEffect() == "1";
}

void SettingManager::switchMusic(bool on) {
    _switch("music", &Setting::setMusic, on);
}

void SettingManager::switchEffect(bool on) {
    _switch("effect", &Setting::setEffect, on);
}

void SettingManager::_switch(const std::string& column, void (Setting::*set)(std::string), bool on) {
    Setting& setting = _fetchSetting(); // Makes the row that the update needs.
    const std::string value = on ? "1" : "0";
    if (DataBaseManager::getInstance()->updateData("UPDATE Setting SET " + column + " = " + value)) {
        (setting.*set)(value);
    }
}

Setting& SettingManager::_fetchSetting() {
    if (_setting) {
        return *_setting;
    }
    _setting = Setting::create();
    DataBaseManager* database = DataBaseManager::getInstance();
    if (auto rows = database->queryData("SELECT * FROM Setting"); rows.empty()) {
        database->insertData("INSERT INTO Setting(id, music, effect) VALUES (1, 1, 1)");
    } else {
        _setting->setMusic(rows.front()["music"]);
        _setting->setEffect(rows.front()["effect"]);
    }
    return *_setting;
}

} // namespace lumora
