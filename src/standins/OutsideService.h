#pragma once

#include <memory>

#include "engine/base/RunState.h"

namespace kelp {

/// Base of the interface to an outside service. Its local stand-in, made by `Interface::MakeStandIn()`, serves until
/// a real one is attached.
template <class Interface>
class OutsideService {
public:
    static Interface& Current() {
        std::unique_ptr<Interface>& service = PerRun<Slot>().service;
        if (!service) service = Interface::MakeStandIn();
        return *service;
    }
    static void Attach(std::unique_ptr<Interface> service) { PerRun<Slot>().service = std::move(service); }

    OutsideService() = default;
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;
    virtual ~OutsideService() = default;

private:
    struct Slot {
        std::unique_ptr<Interface> service;
    };
};

} // namespace kelp
