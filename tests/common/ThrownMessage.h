#pragma once

#include <exception>
#include <functional>
#include <string>

// What the call threw, or "no exception".
inline std::string MessageOf(const std::function<void()> &p_call)
{
    try {
        p_call();
    } catch (const std::exception &error) {
        return error.what();
    }
    return "no exception";
}
