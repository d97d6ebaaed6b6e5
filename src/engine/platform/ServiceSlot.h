#pragma once
// The one installed implementation of a platform service (audio backend, ad network, social
// network): tests and start-up install theirs; without one, the default is made on first use.

#include <utility>

namespace engine {

// `Pointer` owns the service (unique_ptr or shared_ptr); `MakeDefault()` returns a new Pointer.
template <class Pointer, auto MakeDefault>
class ServiceSlot {
public:
    static Pointer& Current() {
        Pointer& held = Held();
        if (!held) held = MakeDefault();
        return held;
    }
    static void Install(Pointer service) { Held() = std::move(service); }

private:
    static Pointer& Held() {
        static Pointer held;
        return held;
    }
};

}  // namespace engine
