/*
 * Keeps one account in memory beside its database row. The row is read on the first fetch or on a
 * reload, and the other methods go through fetchAccount() to reach the object. Updates write the
 * database first and touch memory only if that succeeded.
 */
#include "core/model/DataManager.h"

#include <cstdlib>

#include "core/storage/DataBaseManager.h"

namespace lumora {

namespace {

DataBaseManager& database() {
    return *DataBaseManager::getInstance();
}

std::int64_t idNumber(const std::string& id) {
    // Text that does not start with a number, the empty id included, gives 0.
    return std::strtoll(id.c_str(), nullptr, 10);
}

} // namespace

void DataManager::init() {
    database().createTable("CREATE TABLE Account(id INTEGER PRIMARY KEY, token TEXT, fbtoken TEXT)", "Account");
}

Account* DataManager::fetchAccount(bool reload) {
    if (_account && !reload) {
        return _account;
    }
    // Starts from a fresh object, so a reload also drops everything the server had supplied.
    // Without a stored row the account stays empty.
    _account = Account::create();
    if (auto rows = database().queryData("SELECT * FROM Account"); !rows.empty()) {
        _account->setId(rows.front()["id"]);
        _account->setToken(rows.front()["token"]);
        _account->setFBToken(rows.front()["fbtoken"]);
    }
    return _account;
}

void DataManager::createAccount() {
    // Stores what the account in memory holds, so its id and tokens have to be set beforehand.
    const Account* account = fetchAccount(false);
    database().insertData("INSERT INTO Account(id, token, fbtoken) VALUES (?, ?, ?)",
                          {idNumber(account->getId()), account->getToken(), account->getFBToken()});
}

void DataManager::deleteAccount() {
    database().deleteData("DELETE FROM Account");
    _account = nullptr;
}

void DataManager::updateAccountFbToken(const std::string& fbToken) {
    if (database().updateData("UPDATE Account SET fbtoken = ?", {fbToken})) {
        fetchAccount(false)->setFBToken(fbToken);
    }
}

void DataManager::switchAccount(const std::string& id, const std::string& token, const std::string& fbToken) {
    if (!database().updateData("UPDATE Account SET id = ?, token = ?, fbtoken = ?", {idNumber(id), token, fbToken})) {
        return;
    }
    Account* account = fetchAccount(false);
    account->setId(id);
    account->setToken(token);
    account->setFBToken(fbToken);
    // The remaining values belonged to the previous player.
    account->clearTemporaryData();
}

} // namespace lumora
