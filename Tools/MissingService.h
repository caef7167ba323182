#pragma once

#include <stdexcept>
#include <string>

// A service the library needs from the program was not registered: the
// program's start-up registers every one before anything can call it, so
// meeting one missing is a fault of the program, never an operator's error.
// The call that needs it throws this, naming the service; nothing is done.
class MissingService : public std::logic_error
{
public:
    explicit MissingService(const std::string &p_service) : std::logic_error(p_service + " is not registered") {}
};

// The registered service, or MissingService when there is none.
template <class Service>
Service &RequireService(Service *p_service, const char *p_name)
{
    if (!p_service)
        throw MissingService(p_name);
    return *p_service;
}
