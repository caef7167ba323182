#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

// A window manager on the suite's X server that maps each window a while
// after the program asked for it, as a manager that frames its windows does:
// the window is exposed only then.  It forwards every other request as it
// comes and, when it goes, gives up its hold on the server and maps what is
// still waiting.  Runs on a connection and a thread of its own.
class SlowWindowManager
{
public:
    explicit SlowWindowManager(std::chrono::milliseconds p_delay)
        : m_delay(p_delay), m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *error = xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            free(error);
            return;
        }
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }

    ~SlowWindowManager()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_connection);
    }

    // False when another manager holds the server or there is no server.
    bool IsRunning() const { return m_running; }

private:
    using Clock = std::chrono::steady_clock;

    void run()
    {
        while (!m_stop) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                handle(*event);
                free(event);
            }
            mapDue(Clock::now());
            xcb_flush(m_connection);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        release();
    }
    // The server shares its display with other suites: the redirect is given
    // up first, so that their later map requests go straight through, then a
    // round trip brings every request redirected before it, and all that
    // still waits is mapped.  A request left unread at the disconnect would
    // leave its window unmapped for good.
    void release()
    {
        const uint32_t none = 0;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &none);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            handle(*event);
            free(event);
        }
        mapDue(Clock::time_point::max());
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void handle(const xcb_generic_event_t &p_event)
    {
        switch (p_event.response_type & ~0x80) {
        case XCB_MAP_REQUEST:
            m_waiting[reinterpret_cast<const xcb_map_request_event_t &>(p_event).window] = Clock::now() + m_delay;
            break;
        case XCB_CONFIGURE_REQUEST:
            forward(reinterpret_cast<const xcb_configure_request_event_t &>(p_event));
            break;
        default:
            break;
        }
    }

    // The values a configure request carries, in the order of its mask's bits.
    void forward(const xcb_configure_request_event_t &p_request)
    {
        std::vector<uint32_t> values;
        const uint16_t mask = p_request.value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values.push_back(uint32_t(p_request.x));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values.push_back(uint32_t(p_request.y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values.push_back(p_request.width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values.push_back(p_request.height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values.push_back(p_request.border_width);
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values.push_back(p_request.sibling);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values.push_back(p_request.stack_mode);
        xcb_configure_window(m_connection, p_request.window, mask, values.data());
    }

    void mapDue(Clock::time_point p_now)
    {
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (it->second > p_now) {
                ++it;
                continue;
            }
            xcb_map_window(m_connection, it->first);
            it = m_waiting.erase(it);
        }
    }

    const std::chrono::milliseconds m_delay;
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    std::map<xcb_window_t, Clock::time_point> m_waiting;
    std::thread m_thread;
};
