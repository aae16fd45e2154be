/*
 * Keeps one flag for the whole process, false until set, and asks Qt for the focus window afresh
 * each time.
 */
#include "platform/desktop/Bundle.h"

#include <QGuiApplication>

namespace parvalo::Bundle {
namespace {
bool runsAsApplication = false;
}

void setIsApplication(bool isApplication)
{
    runsAsApplication = isApplication;
}

bool isApplication()
{
    return runsAsApplication;
}

bool isActive()
{
    return QGuiApplication::focusWindow() != nullptr;
}

} // namespace parvalo::Bundle
