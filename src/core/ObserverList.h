#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumora {

/// Observers in order of registration, not owned. The list may change while it is being notified.
template <class T>
class ObserverList {
public:
    void add(T* observer) {
        if (observer) {
            _entries.push_back({observer, _nextSerial++});
        }
    }

    void removeFirst(const T* observer) {
        if (const auto found = std::ranges::find(_entries, observer, &Entry::observer); found != _entries.end()) {
            _entries.erase(found);
        }
    }

    void removeEvery(const T* observer) {
        std::erase_if(_entries, [observer](const Entry& entry) { return entry.observer == observer; });
    }

    void clear() { _entries.clear(); }

    /// Tells those who are registered now, unless they are removed before their turn.
    void notify(const auto& tell) const {
        for (const Entry& entry : std::vector(_entries)) {
            if (std::ranges::find(_entries, entry.serial, &Entry::serial) != _entries.end()) {
                tell(*entry.observer);
            }
        }
    }

private:
    struct Entry {
        T* observer;
        std::uint64_t serial;
    };

    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
};

} // namespace lumora
