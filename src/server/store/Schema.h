#pragma once

namespace server {

// With a write-ahead log, a commit outlives the process as soon as it returns, without waiting for the disk.
inline constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;

    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1,
        xp INTEGER NOT NULL DEFAULT 0,
        chips INTEGER NOT NULL DEFAULT 0 CHECK (chips >= 0),
        coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
        bonus_day INTEGER NOT NULL DEFAULT 0,
        bonus_count INTEGER NOT NULL DEFAULT 0,
        next_bonus_at INTEGER NOT NULL DEFAULT 0,
        login_day INTEGER NOT NULL DEFAULT 0,
        login_streak INTEGER NOT NULL DEFAULT 0,
        offer_ends_at INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS secrets (kind INTEGER, hash TEXT, account INTEGER, PRIMARY KEY (kind, hash));
    CREATE TABLE IF NOT EXISTS house_players (name TEXT PRIMARY KEY, account INTEGER);
    CREATE TABLE IF NOT EXISTS likes (account INTEGER, fan INTEGER, PRIMARY KEY (account, fan));
    CREATE TABLE IF NOT EXISTS reports (account INTEGER, reporter INTEGER, PRIMARY KEY (account, reporter));

    CREATE TABLE IF NOT EXISTS bonuses (
        account INTEGER, machine INTEGER, kind INTEGER, spins INTEGER, stake INTEGER, is_resting INTEGER,
        PRIMARY KEY (account, machine));

    CREATE TABLE IF NOT EXISTS scores (
        machine INTEGER, season INTEGER, account INTEGER, points INTEGER, is_claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (machine, season, account));

    CREATE TABLE IF NOT EXISTS house_rounds (
        machine INTEGER, season INTEGER, played INTEGER, PRIMARY KEY (machine, season));

    COMMIT;
)";

} // namespace server
