// Starts a program on the X display and watches its top-level windows until they show what they show
// once settled: the time from exec to "mapped and painted", and the peak resident set size.
//
//   startup_watch --reference DIR [--settle MS] -- PROGRAM [ARGS...]
//       runs the program until nothing has happened on the display for MS (1000) milliseconds and
//       keeps the pixels of its mapped windows in DIR (one PPM per window, named by its place and
//       size; parts that the program's own pop-ups covered are listed in a .ignore file beside it);
//   startup_watch --compare DIR [--linger MS] [--timeout MS] [--verbose] -- PROGRAM [ARGS...]
//       runs the program until every window of DIR is mapped at its place and shows exactly those
//       pixels, waits MS (300) milliseconds more, and prints one line:
//           mapped_ms=<exec to all mapped> painted_ms=<exec to all painted>
//           cpu_ms=<CPU time of the program's threads by then> hwm_kb=<VmHWM>
//       --verbose also writes the time line (maps, drawing, checks) to stderr.
//
// A window counts as the program's when it, or a window inside it (a window manager's frame), carries
// the program's _NET_WM_PID. Its pixels are read again only after the X server reports drawing in
// it or in a window over it (DAMAGE), so the watch costs the program next to nothing; the time of a
// match is the time the pixels were asked for. The program runs in a process group of its own, which
// is ended (TERM, then KILL) before the watch returns.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_watch: %s\n", message.c_str());
    std::exit(2);
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    std::string key() const
    {
        return std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(width) + "x" + std::to_string(height);
    }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::vector<Geometry> ignore; // parts that something else covered when the reference was taken
};

bool inside(const std::vector<Geometry>& parts, int x, int y)
{
    for (const Geometry& g : parts) {
        if (x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + g.height)
            return true;
    }
    return false;
}

// Equal pixels, except where the reference or `covered` says that something else lies over the window.
bool sameOutside(const Picture& seen, const Picture& want, const std::vector<Geometry>& covered)
{
    if (seen.width != want.width || seen.height != want.height || seen.rgb.size() != want.rgb.size())
        return false;
    if (covered.empty() && want.ignore.empty())
        return seen.rgb == want.rgb;
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            const auto k
                = (static_cast<std::size_t>(y) * static_cast<std::size_t>(want.width) + static_cast<std::size_t>(x))
                * 3;
            if (std::equal(&seen.rgb[k], &seen.rgb[k] + 3, &want.rgb[k]) || inside(covered, x, y)
                || inside(want.ignore, x, y))
                continue;
            return false;
        }
    }
    return true;
}

struct Tracked {
    Geometry geometry;
    bool mapped = false;
    bool dirty = true;
    bool matches = false;
    double mappedMs = 0;
    double matchedMs = 0;
};

int xErrorHandler(Display*, XErrorEvent*) { return 0; } // windows may vanish between event and request

pid_t child = 0;

void endChild()
{
    if (child <= 0)
        return;
    ::kill(-child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(child, nullptr, WNOHANG) == child) {
            ::kill(-child, SIGKILL); // anything it started
            child = 0;
            return;
        }
        ::usleep(10000);
    }
    ::kill(-child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    child = 0;
}

void onSignal(int)
{
    endChild();
    std::_Exit(3);
}

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// CPU time that the program's threads have run so far (the scheduler's count, in nanoseconds).
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = ::opendir(tasks.c_str());
    if (!d)
        return -1;
    double ns = 0;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
        double run = 0;
        if (stat >> run)
            ns += run;
    }
    ::closedir(d);
    return ns / 1e6;
}

bool carriesPid(Display* dpy, Window w, pid_t pid)
{
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool ours = false;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data && count == 1 && format == 32)
        ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data)
        XFree(data);
    return ours;
}

// The root's child `w` is the program's when it or a window in it (at most two levels down, where a
// window manager puts the client) carries the program's pid.
bool belongsTo(Display* dpy, Window w, pid_t pid, int depth = 0)
{
    if (carriesPid(dpy, w, pid))
        return true;
    if (depth == 2)
        return false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = belongsTo(dpy, children[i], pid, depth + 1);
    if (children)
        XFree(children);
    return found;
}

Geometry geometryOf(Display* dpy, Window w)
{
    XWindowAttributes a {};
    if (!XGetWindowAttributes(dpy, w, &a))
        return {};
    return { a.x, a.y, a.width, a.height };
}

Picture grab(Display* dpy, Window w, const Geometry& g)
{
    Picture p;
    XImage* image
        = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(g.width), static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    if (!image)
        return p;
    p.width = g.width;
    p.height = g.height;
    p.rgb.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 3);
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000
        && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    std::size_t k = 0;
    for (int y = 0; y < g.height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data)
            + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < g.width; ++x) {
            // The usual 24-bit visual reads straight from the buffer; anything else through Xlib.
            const unsigned long pixel = direct ? (static_cast<unsigned long>(row[4 * x + 2]) << 16)
                    | (static_cast<unsigned long>(row[4 * x + 1]) << 8) | row[4 * x]
                                               : XGetPixel(image, x, y);
            p.rgb[k++] = static_cast<unsigned char>((pixel >> 16) & 0xFF);
            p.rgb[k++] = static_cast<unsigned char>((pixel >> 8) & 0xFF);
            p.rgb[k++] = static_cast<unsigned char>(pixel & 0xFF);
        }
    }
    XDestroyImage(image);
    return p;
}

void savePpm(const std::string& path, const Picture& p)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << p.width << ' ' << p.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    if (!out)
        fail("cannot write " + path);
}

void saveReference(const std::string& stem, const Picture& p)
{
    savePpm(stem + ".ppm", p);
    if (p.ignore.empty())
        return;
    std::ofstream out(stem + ".ignore");
    for (const Geometry& g : p.ignore)
        out << g.x << ' ' << g.y << ' ' << g.width << ' ' << g.height << '\n';
}

Picture loadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    Picture p;
    int max = 0;
    in >> magic >> p.width >> p.height >> max;
    in.get();
    if (magic != "P6" || max != 255 || p.width <= 0 || p.height <= 0)
        fail("not a picture of ours: " + path);
    p.rgb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    if (!in)
        fail("short picture: " + path);
    return p;
}

std::map<std::string, Picture> loadReference(const std::string& dir)
{
    std::map<std::string, Picture> pictures;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        fail("no reference folder " + dir);
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".ppm") != 0)
            continue;
        const std::string key = name.substr(0, name.size() - 4);
        Picture p = loadPpm(dir + "/" + name);
        std::ifstream ignore(dir + "/" + key + ".ignore");
        Geometry g;
        while (ignore >> g.x >> g.y >> g.width >> g.height)
            p.ignore.push_back(g);
        pictures[key] = std::move(p);
    }
    ::closedir(d);
    if (pictures.empty())
        fail("no window pictures in " + dir);
    return pictures;
}

void usage()
{
    std::fprintf(stderr,
        "usage: startup_watch --reference DIR [--settle MS] -- PROGRAM [ARGS...]\n"
        "       startup_watch --compare DIR [--linger MS] [--timeout MS] [--verbose] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    std::string reference, compare;
    int settleMs = 1000, lingerMs = 300, timeoutMs = 30000;
    bool verbose = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            break;
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            usage();
        if (a == "--reference")
            reference = argv[++i];
        else if (a == "--compare")
            compare = argv[++i];
        else if (a == "--settle")
            settleMs = std::atoi(argv[++i]);
        else if (a == "--linger")
            lingerMs = std::atoi(argv[++i]);
        else if (a == "--timeout")
            timeoutMs = std::atoi(argv[++i]);
        else
            usage();
    }
    if (i + 1 >= argc || reference.empty() == compare.empty())
        usage();
    char** program = argv + i + 1;

    std::map<std::string, Picture> expected;
    if (!compare.empty())
        expected = loadReference(compare);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the display");
    XSetErrorHandler(xErrorHandler);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError))
        fail("the X server has no DAMAGE extension");
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);

    const Clock::time_point start = Clock::now();
    child = ::fork();
    if (child < 0)
        fail(std::strerror(errno));
    if (child == 0) {
        ::setpgid(0, 0);
        ::execvp(program[0], program);
        std::fprintf(stderr, "startup_watch: cannot start %s: %s\n", program[0], std::strerror(errno));
        std::_Exit(127);
    }
    ::setpgid(child, child);

    std::map<Window, Tracked> windows;
    std::map<Window, Geometry> popups; // the program's mapped override-redirect windows
    std::map<Drawable, Window> damageOwner; // a damaged window -> its top-level (None: a pop-up)
    double mappedMs = -1, paintedMs = -1, paintedCpuMs = -1;
    Clock::time_point lastChange = Clock::now();
    const int fd = ConnectionNumber(dpy);

    auto track = [&](Window w) {
        if (windows.count(w) || !belongsTo(dpy, w, child))
            return;
        Tracked t;
        t.geometry = geometryOf(dpy, w);
        t.mapped = true;
        t.mappedMs = msSince(start);
        windows[w] = t;
        if (verbose)
            std::fprintf(stderr, "%7.1f ms  window %s mapped\n", t.mappedMs, t.geometry.key().c_str());
        // Toolkits that draw into child windows damage those, not the top-level.
        std::vector<Window> todo { w };
        while (!todo.empty()) {
            const Window v = todo.back();
            todo.pop_back();
            XDamageCreate(dpy, v, XDamageReportNonEmpty);
            damageOwner[v] = w;
            Window r = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (XQueryTree(dpy, v, &r, &parent, &children, &count)) {
                todo.insert(todo.end(), children, children + count);
                if (children)
                    XFree(children);
            }
        }
    };
    auto allDirty = [&] {
        for (auto& [w, t] : windows)
            t.dirty = true;
    };
    // The parts of `g` that the program's pop-ups cover, in the window's own coordinates.
    auto coveredParts = [&](const Geometry& g) {
        std::vector<Geometry> parts;
        for (const auto& [w, p] : popups) {
            const int x0 = std::max(g.x, p.x), y0 = std::max(g.y, p.y);
            const int x1 = std::min(g.x + g.width, p.x + p.width), y1 = std::min(g.y + g.height, p.y + p.height);
            if (x0 < x1 && y0 < y1)
                parts.push_back({ x0 - g.x, y0 - g.y, x1 - x0, y1 - y0 });
        }
        return parts;
    };

    for (;;) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            lastChange = Clock::now();
            if (e.type == MapNotify && e.xmap.event == root && e.xmap.override_redirect) {
                // A pop-up of the program (GTK 2 maps some over its main window) hides what lies under it.
                if (belongsTo(dpy, e.xmap.window, child)) {
                    popups[e.xmap.window] = geometryOf(dpy, e.xmap.window);
                    if (!damageOwner.count(e.xmap.window)) {
                        XDamageCreate(dpy, e.xmap.window, XDamageReportNonEmpty);
                        damageOwner[e.xmap.window] = None;
                    }
                }
                allDirty();
            } else if (e.type == MapNotify && e.xmap.event == root) {
                auto it = windows.find(e.xmap.window);
                if (it == windows.end())
                    track(e.xmap.window);
                else {
                    it->second.mapped = true;
                    it->second.mappedMs = msSince(start);
                }
                allDirty();
            } else if (e.type == UnmapNotify && e.xunmap.event == root) {
                popups.erase(e.xunmap.window);
                auto it = windows.find(e.xunmap.window);
                if (it != windows.end())
                    it->second.mapped = it->second.matches = false;
                allDirty();
            } else if (e.type == ConfigureNotify && e.xconfigure.event == root) {
                const Geometry g { e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height };
                if (auto it = windows.find(e.xconfigure.window); it != windows.end())
                    it->second.geometry = g;
                if (auto it = popups.find(e.xconfigure.window); it != popups.end())
                    it->second = g;
                allDirty();
            } else if (e.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
                XDamageSubtract(dpy, d->damage, None, None);
                if (verbose)
                    std::fprintf(stderr, "%7.1f ms  drawing in %lx: %dx%d at %d,%d\n", msSince(start), d->drawable,
                        d->area.width, d->area.height, d->area.x, d->area.y);
                const auto owner = damageOwner.find(d->drawable);
                if (owner == damageOwner.end())
                    continue;
                if (owner->second == None)
                    allDirty();
                else
                    windows[owner->second].dirty = true;
            }
        }

        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            fail(std::string(program[0]) + " ended before its windows were painted");
        }

        if (!compare.empty()) {
            int mapped = 0, matching = 0;
            double lastMap = 0, lastMatch = 0;
            for (auto& [w, t] : windows) {
                if (!t.mapped)
                    continue;
                const auto want = expected.find(t.geometry.key());
                if (want == expected.end())
                    continue;
                ++mapped;
                lastMap = std::max(lastMap, t.mappedMs);
                if (t.dirty) {
                    t.dirty = false;
                    // The pixels are those of the moment they are asked for.
                    const double asked = msSince(start);
                    t.matches = sameOutside(grab(dpy, w, t.geometry), want->second, coveredParts(t.geometry));
                    if (t.matches)
                        t.matchedMs = asked;
                    if (verbose)
                        std::fprintf(stderr, "%7.1f ms  window %s %s\n", asked, t.geometry.key().c_str(),
                            t.matches ? "painted" : "not yet");
                }
                if (t.matches) {
                    ++matching;
                    lastMatch = std::max(lastMatch, t.matchedMs);
                }
            }
            const int all = static_cast<int>(expected.size());
            if (mappedMs < 0 && mapped == all)
                mappedMs = lastMap;
            if (matching == all) {
                paintedMs = lastMatch;
                paintedCpuMs = cpuMs(child);
                break;
            }
            if (msSince(start) > timeoutMs) {
                // Kept for a look: what each window showed last, beside the reference.
                for (const auto& [w, t] : windows) {
                    if (t.mapped)
                        savePpm(compare + "/" + t.geometry.key() + ".seen", grab(dpy, w, t.geometry));
                }
                endChild();
                fail(std::string(program[0]) + ": its windows never showed the reference pixels (see " + compare
                    + "/*.seen)");
            }
        } else {
            bool anyMapped = false;
            for (const auto& [w, t] : windows)
                anyMapped = anyMapped || t.mapped;
            if (anyMapped && msSince(lastChange) >= settleMs)
                break;
            if (msSince(start) > timeoutMs) {
                endChild();
                fail(std::string(program[0]) + ": no window mapped");
            }
        }

        pollfd p { fd, POLLIN, 0 };
        ::poll(&p, 1, 5);
    }

    if (!reference.empty()) {
        int saved = 0;
        for (const auto& [w, t] : windows) {
            if (!t.mapped)
                continue;
            const Geometry g = geometryOf(dpy, w);
            Picture p = grab(dpy, w, g);
            p.ignore = coveredParts(g);
            saveReference(reference + "/" + g.key(), p);
            ++saved;
        }
        endChild();
        std::printf("windows=%d\n", saved);
        return 0;
    }

    ::usleep(static_cast<useconds_t>(lingerMs) * 1000);
    const long hwm = peakRssKb(child);
    endChild();
    std::printf("mapped_ms=%.1f painted_ms=%.1f cpu_ms=%.1f hwm_kb=%ld\n", mappedMs, paintedMs, paintedCpuMs, hwm);
    return 0;
}
