// SPDX-License-Identifier: MIT
// Measures start-up of window programs under the X server in DISPLAY: the time from exec to
// the first top-level window being mapped, and the peak resident memory once it has drawn.
// Usage: startup_probe RUNS PROGRAM YARDSTICK [WINDOW_NAME [TIME_GOAL MEMORY_GOAL]]. The two
// run in turn, after one warm-up each; the table gives medians and PROGRAM's ratios to
// YARDSTICK. With WINDOW_NAME only a window of that name counts (Wine maps the hidden
// application window first); "" counts any.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Time after mapping for the first frame, so that the memory of drawing counts too.
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr int kMapTimeoutMs = 20'000;

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

// Listens for windows being mapped on the root window.
class MapWatch {
public:
    MapWatch() : connection_(Connect()) {
        if (connection_ == nullptr) {
            std::fprintf(stderr, "startup_probe: no X display\n");
            std::exit(EXIT_FAILURE);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Waits for a top-level window that is not override-redirect to be mapped; with a
    // non-empty `name`, one whose WM_NAME is `name`.
    bool WaitForMap(const std::string& name) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        const auto deadline = Clock::now() + std::chrono::milliseconds(kMapTimeoutMs);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                bool mapped = false;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    mapped = !map->override_redirect && (name.empty() || NameOf(map->window) == name);
                }
                std::free(event);
                if (mapped)
                    return true;
            }
            poll(&fd, 1, 50);
        }
        return false;
    }

private:
    std::string NameOf(xcb_window_t window) {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        std::string name;
        if (reply != nullptr) {
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return name;
    }

    // The server may still be busy with the client that was just killed.
    static xcb_connection_t* Connect() {
        for (int attempt = 0; attempt < 50; ++attempt) {
            xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(connection))
                return connection;
            xcb_disconnect(connection);
            usleep(20'000);
        }
        return nullptr;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

std::string windowName;

Sample RunOnce(const char* program) {
    MapWatch watch;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    const bool mapped = watch.WaitForMap(windowName);
    const auto mappedAt = Clock::now();
    usleep(static_cast<useconds_t>(std::chrono::microseconds(kSettle).count()));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!mapped) {
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", program);
        std::exit(EXIT_FAILURE);
    }
    return {std::chrono::duration<double, std::milli>(mappedAt - start).count(), usage.ru_maxrss};
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    std::vector<double> milliseconds;
    std::vector<long> peakKilobytes;
    void Add(const Sample& s) {
        milliseconds.push_back(s.milliseconds);
        peakKilobytes.push_back(s.peakKilobytes);
    }
};

void PrintRow(const char* what, double ours, double yardstick, const char* unit, double goal) {
    const double ratio = ours / yardstick;
    std::printf("| %s | %.1f %s | %.1f %s | %.2fx | <= %.2fx | %s |\n", what, ours, unit, yardstick, unit,
                ratio, goal, ratio <= goal ? "yes" : "no");
}

const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5 && argc != 7) {
        std::fprintf(stderr,
                     "usage: startup_probe RUNS PROGRAM YARDSTICK [WINDOW_NAME [TIME_GOAL MEMORY_GOAL]]\n");
        return EXIT_FAILURE;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    if (argc >= 5)
        windowName = argv[4];
    const double timeGoal = argc == 7 ? std::atof(argv[5]) : 1.25;
    const double memoryGoal = argc == 7 ? std::atof(argv[6]) : 1.20;
    RunOnce(argv[2]); // warm-up: font and shader caches, page cache
    RunOnce(argv[3]);
    Series program, yardstick;
    // Each pair in the other order than the one before: whichever starts right after the
    // other was killed starts slower, by about 4 % when both are the same program.
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            program.Add(RunOnce(argv[2]));
            yardstick.Add(RunOnce(argv[3]));
        } else {
            yardstick.Add(RunOnce(argv[3]));
            program.Add(RunOnce(argv[2]));
        }
    }
    std::printf("\nStart-up, median of %d alternating runs each\n\n", runs);
    std::printf("| Measure | %s | %s | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n", BaseName(argv[2]),
                BaseName(argv[3]));
    PrintRow("exec to window mapped", Median(program.milliseconds), Median(yardstick.milliseconds), "ms",
             timeGoal);
    PrintRow("peak resident memory", static_cast<double>(Median(program.peakKilobytes)) / 1024,
             static_cast<double>(Median(yardstick.peakKilobytes)) / 1024, "MiB", memoryGoal);
    return EXIT_SUCCESS;
}
