// Starts a program under the X server of $DISPLAY and measures it from outside, as a player sees
// it: when its window maps, when the window first shows something other than black (run the
// server with a black root, e.g. `Xvfb -br`), its peak memory, and the share of a core it uses
// between two moments of the run. Prints one line of key=value figures.
//
//   startup_probe [--seconds S] [--cpu-from S] -- PROGRAM ARGS...
//
// The program is asked to quit (SIGTERM) after S seconds (default 5); --cpu-from sets where the
// CPU share starts being counted (default 0: the whole run).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// User plus system CPU seconds of a running process, from /proc.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Any pixel of a sparse grid over the window that is not black.
bool ShowsSomething(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    for (int gy = 1; gy < 8; ++gy) {
        for (int gx = 1; gx < 8; ++gx) {
            XImage* image = XGetImage(display, window, attributes.width * gx / 8,
                                      attributes.height * gy / 8, 1, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFu;
            XDestroyImage(image);
            if (pixel != 0) return true;
        }
    }
    return false;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;  // the window may go away between two requests
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5.0, cpuFrom = 0.0;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (first + 1 >= argc) break;
        if (std::strcmp(argv[first], "--seconds") == 0)
            seconds = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--cpu-from") == 0)
            cpuFrom = std::atof(argv[++first]);
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--seconds S] [--cpu-from S] -- PROGRAM ARGS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X server at DISPLAY\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    double mapped = -1.0, shown = -1.0, cpuAtFrom = 0.0, wallAtFrom = 0.0;
    bool cpuSampled = cpuFrom <= 0.0;
    Window window = 0;
    int status = 0;
    rusage usage{};
    bool exited = false, asked = false;
    while (!exited) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // A window made again (for another renderer) is the one that counts.
            if (event.type == MapNotify) {
                window = event.xmap.window;
                if (mapped < 0.0) mapped = SecondsSince(start);
            }
        }
        if (window && shown < 0.0 && ShowsSomething(display, window)) shown = SecondsSince(start);
        const double now = SecondsSince(start);
        if (!cpuSampled && now >= cpuFrom) {
            cpuAtFrom = CpuSeconds(child);
            wallAtFrom = now;
            cpuSampled = true;
        }
        if (!asked && now >= seconds) {
            kill(child, SIGTERM);
            asked = true;
        }
        if (wait4(child, &status, WNOHANG, &usage) == child) exited = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(shown < 0.0 ? 1 : 10));
    }
    const double wall = SecondsSince(start);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("map_ms=%.1f first_frame_ms=%.1f peak_rss_mib=%.1f cpu_percent=%.1f exit=%d\n",
                mapped * 1000.0, shown * 1000.0, static_cast<double>(usage.ru_maxrss) / 1024.0,
                100.0 * (cpu - cpuAtFrom) / (wall - wallAtFrom),
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
