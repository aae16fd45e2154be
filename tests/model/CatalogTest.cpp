#include "support/Support.h"

#include "model/Brand.h"
#include "model/Preferences.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "platform/base/Regex.h"
#include "platform/base/Settings.h"

#include <QSet>

namespace parvalo {
namespace {

TEST(Catalog, EveryOperationIsConsistent)
{
    for (const Op op : Op::allCases()) {
        SCOPED_TRACE(op.rawValue());
        const Tool& tool = op.tool();
        EXPECT_EQ(Op::fromRawValue(tool.title), op);
        EXPECT_FALSE(tool.number && tool.text);
        EXPECT_EQ(op.presets().isEmpty(), !tool.number);
        EXPECT_TRUE(op.range().contains(Step(op).number));
        for (const qint64 preset : op.presets())
            EXPECT_TRUE(op.range().contains(preset));
        EXPECT_FALSE(Step::example(op).detail().contains(u'{'));
        EXPECT_GT(tool.phrases.size(), 0u);
        for (const QStringView phrase : tool.phrases)
            EXPECT_NO_THROW(Regex(u"^(?:%1)$"_s.arg(phrase)));
    }
    QList<qsizetype> sizes;
    for (const Job job : Job::allCases())
        sizes.append(Op::byJob(job).size());
    EXPECT_EQ(sizes, (QList<qsizetype>{58, 28, 81, 38, 17, 3, 31, 37, 7}));
}

TEST(Catalog, EveryReadyMadeWorkflowIsValidAndHasItsOwnTitle)
{
    QSet<QString> titles;
    for (const Recipe& recipe : Recipe::defaults()) {
        EXPECT_EQ(problemOf([&] { recipe.validate(); }), "(no problem)") << recipe.title;
        titles.insert(recipe.title.toLower());
    }
    EXPECT_EQ(titles.size(), 251);
    EXPECT_EQ(Recipe::defaults()[28].title, "Export WebP");
    EXPECT_EQ(readyMade(u"Email photos").summary(), "Resize · 960 px → JPEG · 70 %");
    EXPECT_EQ(readyMade(u"Tidy a list").summary(), "Trim → Skip blanks → Deduplicate → Sort");
    EXPECT_EQ(readyMade(u"Watermark photos").summary(), "Watermark · Sample → JPEG · 85 %");
    EXPECT_EQ(readyMade(u"Square thumbnails").displayIcon(), QString("crop"));
    EXPECT_FALSE(readyMade(u"Web images").displayIcon());
}

TEST(Catalog, ExplainsAStepWithItsOwnNumberOrText)
{
    const std::pair<Step, QString> cases[] = {
        {{Op::jpeg, 74}, "JPEG at 74% quality, smaller files."},
        {{Op::webp, 75}, "WebP at 75% quality, balanced."},
        {{Op::heic, 90}, "HEIC at 90% quality, near original."},
        {{Op::duration, 1}, "Keeps 1 second."},
        {{Op::duration, 15}, "Keeps 15 seconds."},
        {{Op::start, 0}, "Starts at the beginning."},
        {{Op::speed, 99}, "Plays at 99% speed, slower."},
        {{Op::contrast, 100}, "Leaves contrast unchanged."},
        {{Op::prefix, "{s}%1{}"}, "“{s}%1{}photo.jpg”"},
        {{Op::replaceName, "=a=b=c"}, "Replaces “a” with “b=c” in names."},
        {{Op::replaceName, "a="}, "Replaces text in each file name. Write it as old=new."},
    };
    for (const auto& [step, sentence] : cases)
        EXPECT_EQ(step.detail(), sentence);
}

TEST(Catalog, ScreensAndUtilitiesMatchEveryWordOfAQuery)
{
    const auto screens = [](QStringView query) {
        QStringList titles;
        for (const ToolScreen screen : ToolScreen::shown()) {
            if (screen.matches(query))
                titles.append(screen.title());
        }
        return titles;
    };
    EXPECT_EQ(screens(u"CUT audio"), QStringList{"Trim Audio"});
    EXPECT_EQ(screens(u"cut"), (QStringList{"Remove Background", "Trim Video", "Trim Audio"}));
    EXPECT_EQ(screens(u"  ").size(), 16);
    Settings::aiVisible.save(false);
    EXPECT_EQ(screens(u"tldr"), QStringList());
    EXPECT_EQ(std::ranges::count_if(Utility::allCases(), [](Utility each) { return each.matches(u"developer"); }), 18);
}

TEST(Brand, ANameThatCouldLeaveTheDestinationIsNotUsed)
{
    const std::pair<QByteArray, QString> cases[] = {
        {" My Files\n", "My Files"}, {"\n", ""}, {"../../x", "Parvalo"}, {"a\nb", "Parvalo"}, {"caf\xE9", "Parvalo"},
    };
    for (const auto& [content, name] : cases)
        EXPECT_EQ(Brand::read(Scratch().write("Brand.txt", content)), name);
    EXPECT_EQ(Brand::read("/nowhere/Brand.txt"), "Parvalo");
}

TEST(Preferences, TheDestinationIsKnownOnlyWhenItCanBeUsed)
{
    const Scratch scratch;
    const QStringList files{"/a/1.txt", "/b/2.txt"};
    EXPECT_FALSE(Preferences::destination(files));
    Settings::outputMode.save("beside");
    EXPECT_EQ(Preferences::destination(files), QString("/a"));
    Settings::outputMode.save("folder");
    Settings::outputFolder.save(scratch.write("a file"));
    EXPECT_FALSE(Preferences::destination(files));
    Settings::outputFolder.save(scratch.path());
    EXPECT_EQ(Preferences::destination(files), scratch.path());
}

} // namespace
} // namespace parvalo
