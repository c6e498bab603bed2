/*
 * Makes the network between a ServerLink and the game misbehave, at random but repeatably with the
 * given dice. It installs the link's three hooks, which hold traffic back and spoil responses and
 * frames on their way to the client. step(), to be called once a frame, counts down the stalls and
 * throws in socket failures and repeated frames. The destructor removes the hooks.
 */
#include "whole/Saboteur.h"

#include <array>
#include <vector>

namespace whole {

using namespace engine;

namespace {

constexpr std::array kStrangeValues{"2147483647", "-2147483648", "-1",   "0",     "-100",
                                    "1e99",       "99999999999", "0.5",  "null",  "true",
                                    "[]",         "{}",          "\"\"", "[[1]]", "\"\xff\xfe 4-1;,\""};
constexpr std::array kStrangeStatuses{-1L, 0L, 204L, 404L, 500L};

/// Where the values begin that are numbers or texts. A token stays as it is: with a wrong one the account is lost.
std::vector<std::size_t> plainValues(std::string_view json) {
    std::vector<std::size_t> starts;
    // Looks for the end of a quoted key with its colon. In {"a":1,"b":{"c":"x"}} the results are 5
    // and 16, since the object at 11 is passed over but not what is in it.
    for (auto colon = json.find("\":"); colon != json.npos; colon = json.find("\":", colon + 2)) {
        const std::size_t start = colon + 2;
        if (start < json.size() && json[start] != '{' && json[start] != '[' &&
            !json.substr(0, colon).ends_with("token")) {
            starts.push_back(start);
        }
    }
    return starts;
}

} // namespace

Saboteur::Saboteur(support::ServerLink& link, support::FakeServer& server, Dice& dice)
    : _link(link), _server(server), _dice(dice) {
    _link.letsThrough = [this] { return _stalledFrames == 0; };
    _link.editResponse = [this](HttpResponse& response) { _spoilResponse(response); };
    _link.editFrame = [this](std::string& frame) {
        if (_dice.oneIn(8)) {
            _spoilText(frame);
        }
        // Kept after the spoiling, so that a repeat is what the client got before.
        _lastFrame = frame;
    };
}

Saboteur::~Saboteur() {
    // The hooks capture this, so they must go before the saboteur does.
    _link.letsThrough = {};
    _link.editResponse = {};
    _link.editFrame = {};
}

void Saboteur::step() {
    if (_stalledFrames > 0) {
        --_stalledFrames;
    } else if (_dice.oneIn(300)) {
        // A stall lasts up to 239 frames, and no new one starts until it is over.
        _stalledFrames = _dice.below(240);
    }
    // Failures are far likelier while connecting, a state too brief to be hit otherwise.
    if (_dice.oneIn(_server.isSocketConnecting() ? 20 : 4000)) {
        _server.postSocketEvent({SocketEvent::Kind::Failed});
    }
    if (_dice.oneIn(1000)) {
        _server.postSocketEvent({SocketEvent::Kind::Message, {_lastFrame}});
    }
}

void Saboteur::_spoilResponse(HttpResponse& response) {
    // Either the status or the body is spoiled, not both.
    if (_dice.oneIn(12)) {
        response.status = _dice.pick(kStrangeStatuses);
    } else if (_dice.oneIn(4)) {
        _spoilText(response.body);
    }
}

void Saboteur::_spoilText(std::string& json) {
    if (_dice.oneIn(4)) {
        // Cuts the text off anywhere, from nothing left to nothing lost.
        json.resize(_dice.below(json.size() + 1));
        return;
    }
    // Longer texts get more changes: 600 bytes allow 1 to 11.
    for (int count = 1 + _dice.below(json.size() / 60 + 1); count > 0; --count) {
        _replaceValue(json);
    }
}

void Saboteur::_replaceValue(std::string& json) {
    // Searched anew each time, as the last replacement has moved what follows it.
    const auto starts = plainValues(json);
    if (starts.empty()) {
        return;
    }
    const std::size_t start = _dice.pick(starts);
    // A text ends after its closing quote, anything else before the next comma or brace.
    const std::size_t end = json[start] == '"' ? json.find('"', start + 1) + 1 : json.find_first_of(",}", start);
    json.replace(start, end - start, _dice.pick(kStrangeValues));
}

} // namespace whole
