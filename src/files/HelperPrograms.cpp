/*
 * Finds the outside programs, runs them and builds FFmpeg's input arguments. invoke() resolves the
 * name through tool() first, so a program that none of the fixed folders holds is reported before
 * anything starts.
 */
#include "files/HelperPrograms.h"

#include "files/Intake.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"

#include <QFileInfo>

namespace parvalo::Media {

std::optional<QString> tool(const QString& name)
{
    if (name == u"zip")
        return u"/usr/bin/zip"_s;
    // The first match wins, so a Homebrew copy is preferred to the one in /usr/bin.
    for (const QString& folder : {u"/opt/homebrew/bin"_s, u"/usr/local/bin"_s, u"/usr/bin"_s}) {
        if (const QFileInfo program(Path::join(folder, name)); program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return {};
}

void invoke(const QString& name, const QStringList& arguments, const QString& folder,
            const std::function<void(QByteArrayView)>& onOutput, const std::function<void(QByteArrayView)>& onErrors)
{
    const auto program = tool(name);
    if (!program)
        throw Problem(u"This copy is missing a built-in component. Reinstall the complete app."_s);
    if (Process::run({*program, arguments, folder, onOutput, onErrors}) != 0)
        throw Problem(name + u" could not process this selection. Check file format and track availability."_s);
}

QStringList input(const QString& file)
{
    if (const Job kind = Intake::classify(file); kind != Job::audio && kind != Job::video)
        throw Problem(u"Choose a supported audio or video file."_s);
    const QString formats = u"mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mp3,wav,flac,aac,aiff,ogg"_s;
    // FFmpeg applies options to the input that follows them, so both whitelists must stand before
    // -i.
    return {u"-protocol_whitelist"_s, u"file"_s, u"-format_whitelist"_s, formats, u"-i"_s, file};
}

} // namespace parvalo::Media
