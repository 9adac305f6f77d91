#pragma once

#include "core/prompter.h"

#include <QElapsedTimer>
#include <QString>

#include <time.h>

#include <algorithm>
#include <functional>
#include <vector>

// Answers every question with its default button and stays silent; the Data menu's dialogs give
// the answers set here, and a replace question is answered 全て.
class QuietPrompter : public UnattendedPrompter {
public:
    QString kamoku;
    std::optional<ReplaceResult> replacing;

protected:
    int execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault d) override {
        return buttons & MsgButton::All ? ModalResult::mrAll : UnattendedPrompter::execMsgDlg(text, type, buttons, d);
    }
    int execKamokuPicker(MainState& s) override;
    std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest&) override { return replacing; }
};

// Wall-clock and processor-time medians of a figure, in milliseconds. The processor time leaves
// out the time the process waited for a core, which dominates on a busy machine.
struct Figure {
    double wall = 0;
    double cpu = 0;
};

inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One timed call, added to the samples of its figure.
struct Samples {
    std::vector<double> wall, cpu;
    void take(const std::function<void()>& timed) {
        QElapsedTimer t;
        const double c0 = threadCpuMs();
        t.start();
        timed();
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - c0);
    }
    Figure figure() const { return {median(wall), median(cpu)}; }
};

// `runs` timed calls of `timed`; `prepare` runs untimed before each.
inline Figure measure(int runs, const std::function<void()>& prepare, const std::function<void()>& timed) {
    Samples samples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        samples.take(timed);
    }
    return samples.figure();
}

// A figure and its floor, timed in turns run by run, so that a machine that slows down or speeds
// up while measuring weighs on both alike. `prepare` runs untimed before each call of `timed`.
inline std::pair<Figure, Figure> measureBesideFloor(int runs, const std::function<void()>& prepare,
                                                    const std::function<void()>& timed,
                                                    const std::function<void()>& floor) {
    Samples program, floorSamples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        program.take(timed);
        floorSamples.take(floor);
    }
    return {program.figure(), floorSamples.figure()};
}

inline QString show(const QString& name, const Figure& f) {
    return QStringLiteral("  %1 %2 ms (processor %3 ms)\n").arg(name, -34).arg(f.wall, 7, 'f', 3).arg(f.cpu, 0, 'f', 3);
}

// The figure and its ratio to the floor of the same work, wall clock and processor time.
inline QString show(const QString& name, const Figure& f, const Figure& floor) {
    return show(name, f).chopped(1) + QStringLiteral(", %1x its floor (processor %2x)\n")
                                          .arg(f.wall / floor.wall, 0, 'f', 2)
                                          .arg(f.cpu / floor.cpu, 0, 'f', 2);
}
