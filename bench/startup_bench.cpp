// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Start-up of the main window against a bare QMainWindow of the same size:
// build it, show it and process events until it is exposed, then destroy it.
//
//   cmake --preset default && cmake --build --preset default --target startup_bench
//   QT_QPA_PLATFORM=offscreen build/default/bench/startup_bench
//
// The goal: BM_OrvaneWindow at most 2 times BM_BareWindow. For reference,
// BM_PlainLabels is the bare window with one plain label for each control of
// the real one, at the same place and equally shown or hidden: the cost of
// the widgets themselves. BM_OrvaneWindowJapanese is the real window in
// Japanese, whose species list has the most names to find each row by.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include "ui/language.h"
#include "ui/orvaneform.h"

namespace {

template <typename Build>
void ShowUntilExposed(benchmark::State& state, Build build) {
    for (auto _ : state) {
        auto window = build();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("window not exposed");
            return;
        }
        benchmark::DoNotOptimize(window.get());
        // Destroy it and everything it left for later, so no run pays for another's.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_OrvaneWindow(benchmark::State& state) {
    ShowUntilExposed(state, [] { return std::make_unique<orvane::OrvaneForm>(); });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The size of the real window, measured once outside the timing.
    const QSize size = orvane::OrvaneForm().size();
    benchmark::RegisterBenchmark("BM_BareWindow", [size](benchmark::State& state) {
        ShowUntilExposed(state, [size] {
            auto window = std::make_unique<QMainWindow>();
            window->resize(size);
            return window;
        });
    });
    benchmark::RegisterBenchmark("BM_OrvaneWindow", BM_OrvaneWindow);
    // The Japanese window: its list carries the most further names to type.
    benchmark::RegisterBenchmark("BM_OrvaneWindowJapanese", [](benchmark::State& state) {
        orvane::i18n::Use(orvane::Language::Japanese);
        BM_OrvaneWindow(state);
        orvane::i18n::Use(orvane::Language::English);
    });

    std::vector<std::pair<QRect, bool>> controls;
    {
        orvane::OrvaneForm window;
        for (const QWidget* child : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            controls.emplace_back(child->geometry(), !child->isHidden());
        }
    }
    benchmark::RegisterBenchmark("BM_PlainLabels", [size, controls](benchmark::State& state) {
        ShowUntilExposed(state, [size, &controls] {
            auto window = std::make_unique<QMainWindow>();
            auto* client = new QWidget(window.get());
            window->setCentralWidget(client);
            for (const auto& [geometry, shown] : controls) {
                auto* label = new QLabel(QStringLiteral("0"), client);
                label->setGeometry(geometry);
                label->setVisible(shown);
            }
            window->resize(size);
            return window;
        });
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
