#pragma once

#include "support/widgets/Widgets.h"

#include "platform/base/Settings.h"
#include "ui/tools/ToolState.h"

namespace parvalo {

/// Starts with nothing remembered, and with results going into a folder of its own.
class ToolTest : public testing::Test {
protected:
    ToolTest()
    {
        ToolMemory::files.clear();
        ToolMemory::jobs.clear();
        Settings::outputMode.save(u"folder"_s);
        Settings::outputFolder.save(results);
    }

    ~ToolTest() override { EXPECT_TRUE(queueEmpties()); }

    static bool queueEmpties()
    {
        return eventually([] { return JobCenter::shared().active().isEmpty(); });
    }

    const Scratch scratch;
    const QString results = scratch.folder(u"results"_s);
};

} // namespace parvalo
