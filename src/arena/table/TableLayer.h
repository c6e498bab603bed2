#pragma once

#include "arena/table/ResultBadges.h"
#include "arena/table/Seating.h"
#include "rules/Machines.h"
#include "slot/SlotMachine.h"

namespace lumora {

/// The table, with the machine in its window and the other players' cards round it.
class TableLayer : public engine::Layer {
public:
    explicit TableLayer(const rules::Machine& row) : _row(row) {}
    bool init() override;

    [[nodiscard]] SlotMachine& machine() const { return *_machine; }
    [[nodiscard]] const Seating::Cards& cards() const { return _cards; }
    [[nodiscard]] ResultBadges& badges() const { return *_badges; }

private:
    void _addCards(engine::Rect window);

    const rules::Machine& _row;
    SlotMachine* _machine = nullptr;
    Seating::Cards _cards{};
    ResultBadges* _badges = nullptr;
};

} // namespace lumora
