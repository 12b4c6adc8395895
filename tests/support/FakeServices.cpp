#include "tests/support/FakeServices.h"

#include "platform/RuntimeError.h"

#include <algorithm>

MsgResult FakeMessageBox::show(const MsgBoxRequest &request)
{
    shown << request;
    ++openNow;
    mostOpenAtOnce = std::max(mostOpenAtOnce, openNow);
    if (whileOpen)
        whileOpen(request);
    --openNow;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
}

void FakeFiles::writeTextFile(const QString &path, const QStringList &lines)
{
    ++writes;
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    DiskFileService::writeTextFile(path, lines);
}

void FakeProcesses::start(const QString &program, const QStringList &arguments,
                          const QString &workingFolder, WindowMode mode)
{
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    started << Start{program, arguments, workingFolder, mode};
}

std::optional<QString> FakeFileDialog::openFile(QWidget *, const QString &title,
                                                const QList<FileFilter> &filters)
{
    ++opened;
    lastTitle = title;
    lastFilters = filters;
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    return answer;
}

FakeServices::FakeServices()
{
    services() = {&messageBox, &beep, &files, &processes, &urls, &fileDialog, &programEnd};
}

FakeServices::~FakeServices() { resetServices(); }
