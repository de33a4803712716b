// The real program as a process under a private X server (Xvfb): it starts
// and shows its window, ends with code 0 on Alt+K, on closing the window and
// on SIGTERM; a start-up failure shows the report and ends with code 1; with
// no display at all it says so in one line and ends with code 1.

#include <gtest/gtest.h>

// After gtest: Xlib defines macros (None, Bool) that gtest's names collide with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// How long a wait for the program may take: minutes, for a program starved of
// the processor on a loaded machine; each wait ends when its event comes.
constexpr auto kWaitLimit = 4min;

// The environment variable that picks the toolkit backend's display platform,
// and its value for X11: the backend's own names, given by the build.
constexpr const char* kPlatformVariable = PALIWEX_PLATFORM_VARIABLE;
constexpr const char* kX11Platform = PALIWEX_X11_PLATFORM;
// The one that scales the backend's texts and controls, as a desktop's
// display setting does.
constexpr const char* kScaleVariable = PALIWEX_SCALE_VARIABLE;

// The environment with some variables replaced or removed (value nullptr).
std::vector<std::string>
EnvironmentWith(const std::vector<std::pair<std::string, const char*>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes) {
            changed = changed || change.first == name;
        }
        if (!changed) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value != nullptr) {
            result.push_back(name + "=" + value);
        }
    }
    return result;
}

// Everything left to read from a pipe, until its writer closes it.
std::string ReadAll(int pipe) {
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipe, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

struct Process {
    pid_t pid = -1;
    int errorPipe = -1;  // its standard error, when captured
    int outputPipe = -1; // its standard output, when captured

    // Exit code, or nullopt when it has not ended in time (then it is killed).
    std::optional<int> Wait(std::chrono::milliseconds timeout = kWaitLimit) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return std::nullopt;
    }
    std::string Errors() const { return ReadAll(errorPipe); }
    std::string Output() const { return ReadAll(outputPipe); }
    ~Process() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (const int end : {errorPipe, outputPipe}) {
            if (end >= 0) {
                close(end);
            }
        }
    }
};

// The command that starts one of the build's programs: cross-built, through
// the emulator.
std::vector<std::string> ProgramCommand(const char* program) {
#ifdef PALIWEX_EMULATOR
    return {PALIWEX_EMULATOR, program};
#else
    return {program};
#endif
}

void Start(Process& process, const std::vector<std::string>& argv,
           const std::vector<std::string>& environment, bool captureErrors = false,
           bool captureOutput = false) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    int outputEnds[2] = {-1, -1};
    if (captureErrors) {
        ASSERT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    if (captureOutput) {
        ASSERT_EQ(pipe(outputEnds), 0);
        posix_spawn_file_actions_adddup2(&actions, outputEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, outputEnds[0]);
    }
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const auto& e : environment) {
        env.push_back(const_cast<char*>(e.c_str()));
    }
    env.push_back(nullptr);
    const int error =
        posix_spawnp(&process.pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captureErrors) {
        close(pipeEnds[1]);
        process.errorPipe = pipeEnds[0];
    }
    if (captureOutput) {
        close(outputEnds[1]);
        process.outputPipe = outputEnds[0];
    }
    ASSERT_EQ(error, 0) << "cannot start " << argv[0];
}

// A private X server for the test suite.
class XServer : public testing::Test {
protected:
    static void SetUpTestSuite() {
        int displayPipe[2];
        ASSERT_EQ(pipe(displayPipe), 0);
        server_ = std::make_unique<Process>();
        Start(*server_,
              {"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "1024x768x24",
               "-nolisten", "tcp"},
              EnvironmentWith({}));
        close(displayPipe[1]);
        char number[16] = {};
        ASSERT_GT(read(displayPipe[0], number, sizeof number - 1), 0) << "Xvfb did not start";
        close(displayPipe[0]);
        display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        x_ = XOpenDisplay(display_.c_str());
        ASSERT_NE(x_, nullptr);
    }
    static void TearDownTestSuite() {
        if (x_ != nullptr) {
            XCloseDisplay(x_);
        }
        server_.reset();
    }

    static std::vector<std::string> GuiEnvironment(const char* scale = nullptr) {
        return EnvironmentWith({{"DISPLAY", display_.c_str()},
                                {kPlatformVariable, kX11Platform},
                                {"WAYLAND_DISPLAY", nullptr},
                                {"LANG", "pl_PL.UTF-8"},
                                {kScaleVariable, scale}});
    }

    // The top-left corner of a top-level window on the screen, in the
    // screen's pixels (with no window manager, the window's own).
    static std::pair<int, int> PlaceOnScreen(Window window) {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(x_, window, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
        return {x, y};
    }

    static std::string Title(Window window) {
        XTextProperty property;
        std::string title;
        if (XGetWMName(x_, window, &property) != 0 && property.value != nullptr) {
            title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
            XFree(property.value);
        }
        return title;
    }

    // The viewable top-level window with this title, waiting for it; when
    // none came, says which titles there were.
    static Window WaitForWindow(const std::string& title,
                                std::chrono::milliseconds timeout = kWaitLimit) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        std::string seen;
        while (std::chrono::steady_clock::now() < end) {
            seen.clear();
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count);
            Window found = 0;
            for (unsigned i = 0; i < count && found == 0; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(x_, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable) {
                    const std::string shown = Title(children[i]);
                    found = shown == title ? children[i] : 0;
                    seen += " \"" + shown + "\"";
                }
            }
            if (children != nullptr) {
                XFree(children);
            }
            if (found != 0) {
                return found;
            }
            std::this_thread::sleep_for(50ms);
        }
        std::cerr << "no window titled \"" << title << "\" within " << timeout.count()
                  << " ms; viewable windows:" << (seen.empty() ? " none" : seen) << "\n";
        return 0;
    }

    static void Keys(Window window, const char* keys) {
        Process tool;
        Start(tool, {"xdotool", "windowfocus", "--sync", std::to_string(window), "key", keys},
              GuiEnvironment());
        EXPECT_EQ(tool.Wait(), 0) << "xdotool " << keys;
    }

    // What the desktop's close box does: ask the window to close.
    static void AskToClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_, window, False, NoEventMask, &event);
        XFlush(x_);
    }

    // The window's place on the screen, its size and its pixels.
    struct Picture {
        int left = 0;
        int top = 0;
        unsigned width = 0;
        unsigned height = 0;
        std::vector<unsigned long> pixels;
    };
    static Picture Take(Window window) {
        Picture picture;
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (XGetGeometry(x_, window, &root, &x, &y, &picture.width, &picture.height, &border,
                         &depth) == 0 ||
            XTranslateCoordinates(x_, window, root, 0, 0, &picture.left, &picture.top, &child) ==
                0) {
            return {};
        }
        if (XImage* image =
                XGetImage(x_, window, 0, 0, picture.width, picture.height, AllPlanes, ZPixmap)) {
            for (unsigned row = 0; row < picture.height; ++row) {
                for (unsigned column = 0; column < picture.width; ++column) {
                    picture.pixels.push_back(
                        XGetPixel(image, static_cast<int>(column), static_cast<int>(row)));
                }
            }
            XDestroyImage(image);
        }
        return picture;
    }
    // How many pixels differ, or the whole picture's when the sizes differ.
    static std::size_t Differences(const Picture& a, const Picture& b) {
        if (a.width != b.width || a.height != b.height) {
            return std::max(a.pixels.size(), b.pixels.size());
        }
        std::size_t count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            count += a.pixels[i] != b.pixels[i] ? 1 : 0;
        }
        return count;
    }
    // The window once painted: not of one colour, and the same in two takes
    // but for the edit's blinking caret.
    static Picture Painted(Window window, std::chrono::milliseconds timeout = 60s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        Picture last = Take(window);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(100ms);
            Picture next = Take(window);
            const bool plain =
                std::all_of(next.pixels.begin(), next.pixels.end(),
                            [&](unsigned long pixel) { return pixel == next.pixels.front(); });
            if (!next.pixels.empty() && !plain && Differences(last, next) <= kCaretPixels) {
                return next;
            }
            last = std::move(next);
        }
        ADD_FAILURE() << "the window was not painted in time";
        return last;
    }
    static constexpr std::size_t kCaretPixels = 64;

    static std::unique_ptr<Process> server_;
    static std::string display_;
    static Display* x_;
};

std::unique_ptr<Process> XServer::server_;
std::string XServer::display_;
Display* XServer::x_ = nullptr;

TEST_F(XServer, StartsShowingItsWindowAndAltKEndsItWithCode0) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    const Window window = WaitForWindow("Paliwex");
    ASSERT_NE(window, 0u) << "no window titled Paliwex";
    Keys(window, "alt+k");
    EXPECT_EQ(program.Wait(), 0);
}

// What the caption bar and the taskbar show: the window's _NET_WM_ICON, a list
// of (width, height, width * height ARGB pixels).
TEST_F(XServer, TheWindowCarriesTheApplicationIcon) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    const Window window = WaitForWindow("Paliwex");
    ASSERT_NE(window, 0u);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(x_, window, XInternAtom(x_, "_NET_WM_ICON", False), 0, 1L << 20,
                                 False, XA_CARDINAL, &type, &format, &count, &remaining, &data),
              Success);
    std::vector<unsigned long> icon(reinterpret_cast<unsigned long*>(data),
                                    reinterpret_cast<unsigned long*>(data) + count);
    if (data != nullptr) {
        XFree(data);
    }
    bool found32 = false;
    for (std::size_t i = 0; i + 2 <= icon.size(); i += 2 + icon[i] * icon[i + 1]) {
        if (icon[i] == 32 && icon[i + 1] == 32) {
            found32 = true;
            const auto pixel = [&](std::size_t x, std::size_t y) {
                return icon[i + 2 + y * 32 + x];
            };
            EXPECT_EQ(pixel(0, 0) & 0xFFFFFFFF, 0xFF000080u) << "navy, opaque corner";
            EXPECT_EQ(pixel(31, 31) & 0xFFFFFFFF, 0xFF000080u);
        }
    }
    EXPECT_TRUE(found32) << "no 32 x 32 picture among " << icon.size() << " values";
    kill(program.pid, SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(XServer, ClosingTheWindowEndsItWithCode0) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    const Window window = WaitForWindow("Paliwex");
    ASSERT_NE(window, 0u);
    AskToClose(window);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(XServer, SigtermEndsItLikeKoniec) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    ASSERT_NE(WaitForWindow("Paliwex"), 0u);
    kill(program.pid, SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

// Scaled or not, each window opens with its top-left corner at its designed
// place in the screen's own pixels; where a scaled pixel spans several of
// them (at 200 %), at the nearest place one reaches.
TEST_F(XServer, TheWindowsOpenAtTheirDesignedPlacesAtEveryScale) {
    const struct {
        const char* scale;
        int tolerance; // the screen's pixels, half a scaled pixel rounded down
    } cases[] = {{"1", 0}, {"1.25", 0}, {"1.5", 0}, {"2", 1}};
    for (const auto& c : cases) {
        const auto expectAt = [&c](Window window, std::pair<int, int> designed, const char* what) {
            const auto [x, y] = PlaceOnScreen(window);
            EXPECT_LE(std::abs(x - designed.first), c.tolerance)
                << what << " at " << c.scale << ": " << x << ", " << y;
            EXPECT_LE(std::abs(y - designed.second), c.tolerance)
                << what << " at " << c.scale << ": " << x << ", " << y;
        };
        Process program;
        Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment(c.scale));
        const Window window = WaitForWindow("Paliwex");
        ASSERT_NE(window, 0u) << "no window at " << c.scale;
        expectAt(window, {264, 128}, "the main window");
        Keys(window, "alt+o");
        const Window dialog = WaitForWindow("O Programie...");
        ASSERT_NE(dialog, 0u) << "no About dialog at " << c.scale;
        expectAt(dialog, {285, 230}, "the About dialog");
        Keys(dialog, "Return");
        Keys(window, "alt+k");
        EXPECT_EQ(program.Wait(), 0) << c.scale;
    }
}

TEST_F(XServer, AStartUpFailureShowsTheReportAndEndsWithCode1) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM_WITHOUT_LAYOUTS), GuiEnvironment());
    const Window box = WaitForWindow("Application Error");
    ASSERT_NE(box, 0u) << "no report";
    EXPECT_EQ(WaitForWindow("Paliwex", 200ms), 0u);
    Keys(box, "Return");
    EXPECT_EQ(program.Wait(), 1);
}

// The platform's own options change nothing: the window has its place, its
// size and its look whatever the command line holds.
class CommandLine : public XServer, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(CommandLine, LeavesTheWindowAsItIs) {
    Process plain;
    Start(plain, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    const Window plainWindow = WaitForWindow("Paliwex");
    ASSERT_NE(plainWindow, 0u);
    const Picture expected = Painted(plainWindow);
    kill(plain.pid, SIGTERM);
    ASSERT_EQ(plain.Wait(), 0);

    std::vector<std::string> argv = ProgramCommand(PALIWEX_PROGRAM);
    argv.insert(argv.end(), GetParam().begin(), GetParam().end());
    Process program;
    Start(program, argv, GuiEnvironment());
    const Window window = WaitForWindow("Paliwex");
    ASSERT_NE(window, 0u) << "no window titled Paliwex on the display";
    const Picture shown = Painted(window);
    EXPECT_EQ(shown.left, expected.left);
    EXPECT_EQ(shown.top, expected.top);
    EXPECT_EQ(shown.width, expected.width);
    EXPECT_EQ(shown.height, expected.height);
    EXPECT_LE(Differences(shown, expected), kCaretPixels) << "pixels unlike the plain window's";
    kill(program.pid, SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

// Each of these changed the window while Qt read the command line.
const std::vector<std::string> kPlatformOptions[] = {
    {"-reverse"},
    {"-geometry", "400x300+7+9"},
    {"-stylesheet", PALIWEX_STYLESHEET},
    {"-title", "Inny"},
    {"-platform", "offscreen"},
    {"-display", ":9999"},
    {"--unknown", "words", "-reverse"},
};

INSTANTIATE_TEST_SUITE_P(PlatformOptions, CommandLine, testing::ValuesIn(kPlatformOptions),
                         [](const testing::TestParamInfo<std::vector<std::string>>& option) {
                             std::string name;
                             for (const std::string& word : option.param) {
                                 for (const char c : word) {
                                     name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                                 }
                                 name += '_';
                             }
                             return name;
                         });

// "--help" and "--version" each print one line on standard output and end
// the run with code 0, before any window.
TEST_F(XServer, HelpAndVersionPrintALineEachAndEndWithCode0) {
    const struct {
        const char* option;
        std::string line;
    } cases[] = {
        {"--version", "Paliwex " PALIWEX_VERSION "\n"},
        {"--help", "Użycie: paliwex (bez argumentów: otwiera okno kalkulatora mieszanki)\n"},
    };
    for (const auto& c : cases) {
        Process program;
        std::vector<std::string> argv = ProgramCommand(PALIWEX_PROGRAM);
        argv.emplace_back(c.option);
        Start(program, argv, GuiEnvironment(), true, true);
        EXPECT_EQ(program.Wait(), 0) << c.option;
        EXPECT_EQ(program.Output(), c.line);
        EXPECT_EQ(program.Errors(), "");
    }
}

// The About dialog is transient for the main window: the window manager
// keeps the two together and offers no minimising of the dialog alone.
TEST_F(XServer, TheAboutDialogIsTransientForTheMainWindow) {
    Process program;
    Start(program, ProgramCommand(PALIWEX_PROGRAM), GuiEnvironment());
    const Window window = WaitForWindow("Paliwex");
    ASSERT_NE(window, 0u);
    Keys(window, "alt+o");
    const Window dialog = WaitForWindow("O Programie...");
    ASSERT_NE(dialog, 0u) << "no About dialog";
    Window owner = 0;
    EXPECT_NE(XGetTransientForHint(x_, dialog, &owner), 0) << "no WM_TRANSIENT_FOR";
    EXPECT_EQ(owner, window);
    kill(program.pid, SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST(NoDisplay, OneLineOnStandardErrorAndCode1) {
    const std::vector<std::vector<std::pair<std::string, const char*>>> environments{
        {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {kPlatformVariable, nullptr}},
        {{"DISPLAY", ":9999"}, {"WAYLAND_DISPLAY", nullptr}, {kPlatformVariable, kX11Platform}},
    };
    for (const auto& changes : environments) {
        Process program;
        Start(program, ProgramCommand(PALIWEX_PROGRAM), EnvironmentWith(changes), true);
        EXPECT_EQ(program.Wait(), 1);
        const std::string errors = program.Errors();
        EXPECT_NE(errors.find("needs a graphical desktop"), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(errors.back(), '\n');
    }
}

} // namespace
