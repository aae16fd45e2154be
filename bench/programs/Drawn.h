#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

/// The milliseconds that the action takes, with the layout and painting that it sets off.
inline double drawn(const std::function<void()>& action)
{
    constexpr int rounds = 12;
    QElapsedTimer timer;
    timer.start();
    action();
    for (int round = 0; round < rounds; ++round)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(timer.nsecsElapsed()) / 1e6;
}
