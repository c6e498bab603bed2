#pragma once

#include "core/ui/Kit.h"
#include "hall/EntryTest.h"

namespace lumora {

/// A signed-in player in front of an empty main layer, for a dialog to open on.
class ServiceTest : public EntryTest {
protected:
    static constexpr engine::Vec2 kOutside{10, 300};

    void SetUp() override {
        EntryTest::SetUp();
        signIn();
        run(standIn("the hall"));
    }

    template <class Dialog>
    Dialog* open(Dialog* dialog) {
        rootLayer().add(dialog, kDialogZ);
        settle();
        return dialog;
    }

    void tapOutside() {
        tap(kOutside);
        settle();
    }

    /// The text of the label with that name, if it shows.
    static std::string textOf(std::string_view name) {
        const auto* label = dynamic_cast<const engine::Label*>(find(name));
        return label ? label->text() : "(not shown)";
    }
};

} // namespace lumora
