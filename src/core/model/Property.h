#pragma once

#include <utility>
#include <vector>

#include "engine/base/Object.h"

/// Declares the field `_field` with `getName()` and `setName()`; any further arguments initialise it. The getter
/// returns a copy, so changing a list that it gave never changes the stored one. What follows it is public.
#define LUMORA_PROPERTY(Type, field, Name, ...)    \
private:                                           \
    Type _##field{__VA_ARGS__};                    \
                                                   \
public:                                            \
    [[nodiscard]] virtual Type get##Name() const { \
        return _##field;                           \
    }                                              \
    virtual void set##Name(Type value) {           \
        _##field = std::move(value);               \
    }                                              \
    static_assert(true)

namespace lumora {

/// A list that keeps its elements alive.
template <class T>
using RefList = std::vector<engine::Ref<T>>;

/// Gives a record its `create()`.
template <class T>
class Model : public engine::Object {
public:
    [[nodiscard]] static T* create() { return engine::make<T>(); }
};

} // namespace lumora
