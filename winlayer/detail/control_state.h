// The per-control state hung off a window record: each built-in control
// keeps what only it needs (a button's check state, a list's rows, a tree's
// items) in its own object instead of in fields of the generic record.
//
// The state belongs to the window record and is guarded by the layer's one
// mutex, like every other field of the record.
#pragma once

#include <memory>

namespace winlayer {

struct ControlState {
    virtual ~ControlState() = default;
};

struct Window;

// Under the lock: the window's state of kind T, made on first use (a window
// whose procedure was replaced by another control's gets that control's
// state then).
template <class T>
T& ControlStateLocked(std::unique_ptr<ControlState>& slot) {
    T* state = dynamic_cast<T*>(slot.get());
    if (!state) {
        slot = std::make_unique<T>();
        state = static_cast<T*>(slot.get());
    }
    return *state;
}

// Under the lock: the window's state of kind T, or null when it has none.
template <class T>
const T* FindControlStateLocked(const std::unique_ptr<ControlState>& slot) {
    return dynamic_cast<const T*>(slot.get());
}

}  // namespace winlayer
