/*
 * Checks the steps for HTML, e-mail addresses and links. Where fast code stands in for a regular
 * expression, random jumbles of awkward pieces are run through both and must agree. The other
 * tests are lists of input and expected output, which also fix what is left untouched and what
 * must not be shown.
 */
#include "Cases.h"
#include "model/OpCases.h"
#include "platform/base/Regex.h"
#include "processors/text/Html.h"
#include "processors/text/Links.h"

#include <random>

using namespace parvalo;

namespace {

/// The same few thousand jumbles of the pieces on every run.
QStringList jumblesOf(const QString& pieces)
{
    // The bar separates the pieces and so cannot be part of one.
    const QStringList choices = pieces.split(u'|');
    std::mt19937 random(1);
    QStringList texts(5000);
    for (QString& text : texts) {
        for (int count = 0; count < 14; ++count)
            text.append(choices[random() % choices.size()]);
    }
    return texts;
}

} // namespace

TEST(WebText, EscapesUnescapesAndStripsHtml)
{
    // Unescaping runs once, so "&amp;amp;" becomes "&amp;" and no further. References that name no
    // valid character stay as written, such as the surrogate D800 and 1114112, one past the last
    // code point. Stripping removes tags before it decodes entities, so "&lt;p&gt;" survives as
    // "<p>".
    expectText({
        {Op::html, "&lt; <a b=\"c\">'", "&amp;lt; &lt;a b=&quot;c&quot;&gt;'"},
        {Op::unescapeHTML, "&#65;&#x1F600;&#39;&apos;&quot;&nbsp;&gt;", "A😀''\" >"},
        {Op::unescapeHTML, "&#X41;&#xD800;&#1114112;&copy;&#;", "&#X41;&#xD800;&#1114112;&copy;&#;"},
        {Op::unescapeHTML, "&amp;amp; &#38;amp; &amp;#65;", "&amp; &amp; &#65;"},
        {Op::stripHTML, "<h1>a</H1 >b<BR/>x<SCRIPT>if (1<2)\n</script>y<!-- <p> -->", "a\nb\nxy"},
        {Op::stripHTML, "&lt;p&gt; <> 1 < 2", "<p> <> 1 < 2"},
    });
}

TEST(WebText, StripsWhatThePlainExpressionsWould)
{
    const Regex scripts(uR"((?is)<(script|style)\b.*?</\1\s*>)"_s);
    const Regex comments(u"(?is)<!--.*?-->"_s);
    const Regex lineEnds(uR"((?i)<br\s*/?>|</(p|div|li|h[1-6]|tr)\s*>)"_s);
    const Regex tags(u"(?s)<[^>]+>"_s);
    for (const QString& text : jumblesOf(u"<script|<STYLE|</Script>|</style >|<!--|-->|-|<|>|<br>|</p>|a| |\n"_s)) {
        // The order matters. Scripts go with their whole content before comments are looked for,
        // and line ends are turned into "\n" before the last expression would delete those tags.
        const QString visible = comments.replaced(scripts.replaced(text, u""), u"");
        ASSERT_EQ(TextTools::stripHTML(text), tags.replaced(lineEnds.replaced(visible, u"\n"), u"")) << text;
    }
}

TEST(WebText, FindsTheAddressesThatThePlainExpressionWould)
{
    const Regex address(uR"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"_s);
    for (const QString& text : jumblesOf(u"a|Bc|@|@x|.|.org|1|-|_| |é"_s)) {
        QStringList expected;
        for (const Regex::Match& match : address.all(text))
            expected.append(match.text());
        ASSERT_EQ(TextTools::findEmails(text), expected) << text;
    }
    expectText({
        {Op::emails, "a@b.org, a@b.org.\n", "a@b.org\na@b.org"},
        {Op::links, "HTTP://a <https://b/c?d> \"http://é\"\n", "https://b/c?d\nhttp://é"},
    });
}

TEST(WebText, CleansLinksAndLeavesTheRestAsWritten)
{
    // The number counts removed parameters, not links. Names are compared decoded and without
    // regard to case, so "%73i" is "si", but "sid" is kept. A question mark goes when nothing is
    // left behind it, yet a link with nothing to remove keeps even a bare one. A broken escape
    // such as "%zz" leaves its link alone.
    const std::tuple<QString, QString, qsizetype> cases[] = {
        {u"(https://A.org/?utm_source=x&FBCLID=y) ok"_s, u"(https://A.org/) ok"_s, 2},
        {u"http://a/?q=%7e+1&pk_x&%73i=2&sid#utm_a"_s, u"http://a/?q=%7e+1&sid#utm_a"_s, 2},
        {u"http://bücher.de/München?q=日本&utm_a=é&si=1"_s, u"http://bücher.de/München?q=日本"_s, 2},
        {u"http://a?si=1请看 “http://a?si=1”"_s, u"http://a?si=1请看 “http://a?si=1”"_s, 0},
        {u"http://a?si=1 http://a?si=1"_s, u"http://a http://a"_s, 2},
        {u"HTTP://a?si=1 utm_source=x http://a? http://a?si=%zz"_s,
         u"HTTP://a?si=1 utm_source=x http://a? http://a?si=%zz"_s, 0},
    };
    for (const auto& [text, expected, removed] : cases) {
        EXPECT_EQ(outcomeOf(text, Op::cleanLinks), expected);
        EXPECT_EQ(TextExtras::cleanLinks(text).removed, removed) << text;
    }
    EXPECT_EQ(TextExtras::tracking().size(), 24);
}

TEST(WebText, ListsThePartsOfUrlsButNeverAPassword)
{
    // The password is cut from the URL line and from error messages too. It runs to the last "@",
    // so "se@c/ret" disappears whole even though the address is invalid. The parts are shown
    // decoded and the port as a number, 8080 for "08080", while the URL line keeps the rest as
    // typed.
    expectAll(
        Job::text,
        {
            {Op::urlParts, " https://j%C3%B6:se:cret@Host.org:08080/a%20b?q=1=2&r#top\r\nfile:///tmp",
             "URL: https://j%C3%B6@Host.org:08080/a%20b?q=1=2&r#top\nScheme: https\nHost: Host.org\nPort: 8080\n"
             "User: jö\nPath: /a b\nQuery: q = 1=2\nQuery: r = \nFragment: top\n\n"
             "URL: file:///tmp\nScheme: file\nPath: /tmp\n"},
            {Op::urlParts, "http://[::1]:?#", "URL: http://[::1]:?#\nScheme: http\nHost: [::1]\nPath: /\nFragment: \n"},
            {Op::urlParts, "http://a\nmailto:a@b.org", "!“mailto:a@b.org” is not a full URL with a scheme and host."},
            {Op::urlParts, "http://ü.de/日", "URL: http://ü.de/日\nScheme: http\nHost: ü.de\nPath: /日\n"},
            {Op::urlParts, "ftp://jo:se@c/ret@a b", "!“ftp://jo@a b” is not a full URL with a scheme and host."},
            {Op::urlParts, "http://a b", "!“http://a b” is not a full URL with a scheme and host."},
            {Op::urlParts, "http://a:x", "!“http://a:x” is not a full URL with a scheme and host."},
            {Op::urlParts, " \n\u2028", "!Enter one URL per line."},
        });
    // The quoted address is cut to 60 characters as seen. Each flag takes four UTF-16 units, so a
    // cut by units would end after 15 flags.
    EXPECT_EQ(outcomeOf(u"🇩🇪"_s.repeated(61), Op::urlParts),
              u"!“%1” is not a full URL with a scheme and host."_s.arg(u"🇩🇪"_s.repeated(60)));
}
