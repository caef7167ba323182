#pragma once

#include <functional>
#include <utility>

// Registers a service with a global registration for the scope and puts back
// what was registered before on every way out, a failed assertion included:
// a registration left behind would point the next case at a dead object.
//
//     ScopedRegistration<IRecoveryItemStore> store(RegisterRecoveryItemStore, &recorder);
//     ScopedRegistration<IInterpItemQueue> queue(
//         [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &recorder,
//         g_vmItemReceiver.ItemQueue());
template <typename Service>
class ScopedRegistration
{
public:
    using Register = std::function<void(Service *)>;

    ScopedRegistration(Register p_register, Service *p_service, Service *p_previous = nullptr)
        : m_register(std::move(p_register)), m_previous(p_previous)
    {
        m_register(p_service);
    }
    ~ScopedRegistration() { m_register(m_previous); }

    ScopedRegistration(const ScopedRegistration &) = delete;
    ScopedRegistration &operator=(const ScopedRegistration &) = delete;

private:
    Register m_register;
    Service *m_previous;
};
