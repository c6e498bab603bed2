#include "arena/table/CoinFlights.h"

#include <algorithm>
#include <cstdlib>

#include "core/platform/AudioManager.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kSpawnTimer = "spawn";
constexpr Seconds kSpawnInterval = 0.03s;
constexpr Seconds kStreamTime = 1.5s;
constexpr Seconds kFlightTime = 0.5s;
constexpr Seconds kGrowTime = 0.1s;
constexpr float kSmallScale = 0.2f;
constexpr int kWidestSwerve = 100;
/// What the four players beside the banker keep in the air when they all pay at once, so a real round looks the same
/// however many transfers a frame lists.
constexpr std::size_t kMostCoinsInFlight = 4 * static_cast<std::size_t>(kFlightTime / kSpawnInterval + 1);

struct Route {
    Vec2 start;
    Vec2 end;
};

/// Each route once, however many transfers take it.
std::vector<Route> routesOf(const RefList<ChipTransfer>& transfers, ChipFlow flow) {
    std::vector<Route> routes;
    const auto addRoute = [&routes](Vec2 start, Vec2 end) {
        if (std::ranges::none_of(routes,
                                 [&](const Route& route) { return route.start == start && route.end == end; })) {
            routes.push_back({start, end});
        }
    };
    for (const ChipTransfer* transfer : transfers) {
        if (flow == ChipFlow::ToBanker && transfer->getChip() > 0) {
            addRoute(transfer->getFromPosition(), transfer->getToPosition());
        } else if (flow == ChipFlow::FromBanker && transfer->getChip() < 0) {
            addRoute(transfer->getToPosition(), transfer->getFromPosition());
        }
    }
    return routes;
}

void launchCoin(Node& stream, const Route& route) {
    const long swerve = lrand48() % (2L * kWidestSwerve) - kWidestSwerve;
    const Vec2 bend(swerve, swerve);
    Sprite* coin = stream.add(Sprite::fromFile("coin.png"), route.start);
    coin->setScale(kSmallScale);
    coin->run(sequence(scaleTo(kGrowTime, 1), delay(kFlightTime - 2 * kGrowTime), scaleTo(kGrowTime, kSmallScale)));
    coin->run(sequence(curveTo(kFlightTime, route.start + bend, route.end - bend, route.end), removeSelf()));
}

} // namespace

void playCoinFlights(Node& stage, const RefList<ChipTransfer>& transfers, ChipFlow flow, const PhaseDone& done) {
    const std::vector<Route> routes = routesOf(transfers, flow);
    if (routes.empty()) {
        done();
        return;
    }
    Node* stream = stage.add(make<Node>());
    // One coin for each route at every tick, while there is room in the air; the routes take turns for it.
    stream->every(kSpawnTimer, kSpawnInterval, [stream, routes, next = std::size_t{0}]() mutable {
        const std::size_t room = kMostCoinsInFlight - std::min(kMostCoinsInFlight, stream->children().size());
        for (std::size_t launched = 0; launched < std::min(room, routes.size()); ++launched) {
            launchCoin(*stream, routes[next]);
            next = (next + 1) % routes.size();
        }
    });
    AudioManager::getInstance()->playEffect("sound-chipfly.mp3", true);
    const auto dryUp = [stream] {
        stream->cancelTimer(kSpawnTimer);
        AudioManager::getInstance()->stopAllLoopEffects();
    };
    // The banker collects all before paying out, whereas the payout's last coins may land during the next phase.
    const Seconds wait = flow == ChipFlow::ToBanker ? kFlightTime : 0s;
    stream->run(
        sequence(delay(kStreamTime), call(dryUp), delay(wait), call(done), delay(kFlightTime - wait), removeSelf()));
}

} // namespace lumora
