// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What starting Orvane costs against starting a bare Qt window with a menu:
// the peak memory of the process and the time until its window is painted,
// each run a fresh process, the two in pairs.
//
//   cmake --preset default && cmake --build --preset default --target startup_process_bench
//   QT_QPA_PLATFORM=offscreen build/default/bench/startup_process_bench [RUNS]
//   tests/ui/run_on_xvfb.sh build/default/bench/startup_process_bench [RUNS]
//
// RUNS pairs (20 unless given) after one unmeasured pair; the two of a pair
// run one after the other, in turns first, so that a drift of the machine
// falls on both alike. Printed: the median of each, the ratio of the
// medians, and the median of the pairs' own ratios. The goal: Orvane at
// most 1.05 times the bare window in peak memory and in start-up time.
//
// Each process is this program again, started as the application starts:
// "--window orvane" runs what app/main.cpp runs (in the desktop's language,
// so LANGUAGE=ja measures the Japanese window), "--window bare W H" a
// QMainWindow with the same menu over an empty client area of Orvane's
// size. Either shows its window, waits until it has been painted and
// flushed, and writes the time then (on the system's steady clock, which
// the parent shares), its peak resident set size so far (VmHWM) and the
// processor time it has used, then ends at once: closing the window is not
// start-up. The start-up time runs from just before the parent starts the
// process; on xcb it includes the X server's and the window manager's part.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ui/language.h"
#include "ui/orvaneform.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The peak resident set size of this process so far, in KiB; read without
// allocating, so as not to add to it.
long PeakResidentKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long kib = -1;
    std::array<char, 256> line{};
    while (kib < 0 && std::fgets(line.data(), static_cast<int>(line.size()), status) != nullptr) {
        if (std::strncmp(line.data(), "VmHWM:", 6) == 0) {
            kib = std::strtol(line.data() + 6, nullptr, 10);
        }
    }
    std::fclose(status);
    return kib;
}

long long ProcessorMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

// Notes the first paint of a window.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The child's part: "TIME_NS PEAK_KIB PROCESSOR_US CLIENT_WIDTH CLIENT_HEIGHT".
int RunWindow(QMainWindow& window) {
    PaintWatch watch;
    window.installEventFilter(&watch);
    bool timedOut = false;
    QTimer::singleShot(10000, [&] { timedOut = true; });
    window.show();
    while (!watch.painted && !timedOut) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The rest of the paint's events: the backing store flushed to the screen.
    QCoreApplication::processEvents();
    if (!watch.painted) {
        std::fprintf(stderr, "the window was not painted within 10 s\n");
        return 1;
    }
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    const QSize client = window.centralWidget()->size();
    std::printf("%lld %ld %lld %d %d\n", static_cast<long long>(now), PeakResidentKib(), ProcessorMicroseconds(),
                client.width(), client.height());
    std::fflush(stdout);
    std::_Exit(0);
}

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
}

int RunOrvane(int argc, char** argv) {
    QApplication app(argc, argv);
    NameApplication();
    orvane::i18n::Use(orvane::i18n::Choose(QLocale::system().uiLanguages()));
    orvane::OrvaneForm window;
    return RunWindow(window);
}

int RunBare(int argc, char** argv, const QSize& client) {
    QApplication app(argc, argv);
    NameApplication();
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Options"));
    for (const char* caption : {"&Recalculate", "&Simple", "&Complex"}) {
        menu->addAction(QLatin1String(caption))->setCheckable(true);
    }
    auto* area = new QWidget(&window);
    area->setFixedSize(client);
    window.setCentralWidget(area);
    return RunWindow(window);
}

struct Sample {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    double peakMib = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Starts this program again with the arguments and reads its line; a quiet
// child's messages (Qt's warnings) go nowhere.
bool Measure(const std::vector<std::string>& arguments, Sample& sample, bool quiet = true) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::string self = "/proc/self/exe";
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv{self.data()};
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return false;
    }
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t n = 0; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    long long painted = 0;
    long peakKib = 0;
    long long processorUs = 0;
    if (std::sscanf(output.c_str(), "%lld %ld %lld %d %d", &painted, &peakKib, &processorUs, &sample.clientWidth,
                    &sample.clientHeight) != 5) {
        return false;
    }
    const auto startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    sample.milliseconds = static_cast<double>(painted - startNs) / 1e6;
    sample.processorMilliseconds = static_cast<double>(processorUs) / 1e3;
    sample.peakMib = static_cast<double>(peakKib) / 1024.0;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One measure of the two windows: each one's values, a pair at a time.
struct Series {
    std::vector<double> orvane;
    std::vector<double> bare;

    void print(const char* name, const char* format) const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < orvane.size(); ++i) {
            ratios.push_back(orvane[i] / bare[i]);
        }
        const double o = Median(orvane);
        const double b = Median(bare);
        std::printf("%-22s", name);
        std::printf(format, b);
        std::printf(format, o);
        std::printf("%10.3f %10.3f\n", o / b, Median(ratios));
    }
};

int RunPairs(int runs) {
    const std::vector<std::string> orvaneArguments = {"--window", "orvane"};
    Sample first;
    if (!Measure(orvaneArguments, first, false)) {
        std::fprintf(stderr, "startup_process_bench: the Orvane window did not start\n");
        return 1;
    }
    const std::vector<std::string> bareArguments = {"--window", "bare", std::to_string(first.clientWidth),
                                                    std::to_string(first.clientHeight)};
    Sample bare;
    if (!Measure(bareArguments, bare, false)) {
        std::fprintf(stderr, "startup_process_bench: the bare window did not start\n");
        return 1;
    }
    Series peak;
    Series time;
    Series processor;
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool orvaneNow = (run + turn) % 2 == 0;
            Sample sample;
            if (!Measure(orvaneNow ? orvaneArguments : bareArguments, sample)) {
                std::fprintf(stderr, "startup_process_bench: a run failed\n");
                return 1;
            }
            (orvaneNow ? peak.orvane : peak.bare).push_back(sample.peakMib);
            (orvaneNow ? time.orvane : time.bare).push_back(sample.milliseconds);
            (orvaneNow ? processor.orvane : processor.bare).push_back(sample.processorMilliseconds);
        }
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("%d runs of each, medians; client area %dx%d, platform %s\n", runs, first.clientWidth,
                first.clientHeight, platform != nullptr ? platform : "(default)");
    std::printf("%-22s%10s%10s%11s%11s\n", "", "bare", "Orvane", "ratio", "of pairs");
    peak.print("peak memory (MiB)", "%10.2f");
    time.print("start-up time (ms)", "%10.2f");
    processor.print("processor time (ms)", "%10.2f");
    std::printf("goal: both ratios at most 1.05\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0) {
        if (std::strcmp(argv[2], "orvane") == 0) {
            return RunOrvane(argc, argv);
        }
        if (std::strcmp(argv[2], "bare") == 0 && argc >= 5) {
            return RunBare(argc, argv, QSize(std::atoi(argv[3]), std::atoi(argv[4])));
        }
        return 2;
    }
    const int runs = argc >= 2 ? std::atoi(argv[1]) : 20;
    if (runs < 1) {
        std::fprintf(stderr, "usage: startup_process_bench [RUNS]\n");
        return 2;
    }
    return RunPairs(runs);
}
