/*
 * Test doubles that record each call in public fields and answer from values a test sets
 * beforehand. The message box answers from a queue and counts how many boxes are open at once.
 * Writes and process starts throw a set description before doing anything. Successful file writes
 * still reach the disk through DiskFileService, so a test reads real files. The registry keeps raw
 * values in nested hashes and hands out handles. A query works only on a handle from openKey that
 * closeKey has not yet forgotten.
 */
#include "FakeServices.h"

#include "RuntimeError.h"

#include <algorithm>

#include <fcntl.h>

MsgResult FakeMessageBox::show(const MsgBoxRequest &request)
{
    // Recorded and counted before whileOpen runs, so a box shown from inside whileOpen sees
    // openNow at 2, and mostOpenAtOnce keeps that 2.
    shown << request;
    ++openNow;
    mostOpenAtOnce = std::max(mostOpenAtOnce, openNow);
    if (whileOpen)
        whileOpen(request);
    --openNow;
    // Queued answers are used first, in order; each is used once.
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With the queue empty, an Ok-only box answers Ok and any other button set answers No.
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
}

void FakeFiles::writeTextFile(const QString &path, const QStringList &lines)
{
    // Counted before the failure check, so a write made to fail still counts as an attempt.
    ++writes;
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    DiskFileService::writeTextFile(path, lines);
}

FileHandle FakeFiles::writeLockedTextFile(const QString &path, const QStringList &lines)
{
    ++writes;
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    return DiskFileService::writeLockedTextFile(path, lines);
}

FileService::Rewrite FakeFiles::rewriteTextFileIf(const QString &path, const QByteArray &expected,
                                                  const QStringList &lines)
{
    ++writes;
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    return DiskFileService::rewriteTextFileIf(path, expected, lines);
}

void FakeProcesses::startInheriting(const QString &program, const QStringList &arguments,
                                    const QString &workingFolder, const QList<int> &inherited)
{
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    // Recorded only after the failure check, so a failed start leaves started unchanged; an
    // inheriting start is always recorded as Hidden.
    started << Start {program, arguments, workingFolder, WindowMode::Hidden};
    if (keepReport && !inherited.isEmpty())
        report = FileHandle(::fcntl(inherited.first(), F_DUPFD_CLOEXEC, 3));
}

void FakeProcesses::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                          WindowMode mode)
{
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    started << Start {program, arguments, workingFolder, mode};
}

void FakeProcesses::startCommandLine(const QString &commandLine, const QString &workingFolder,
                                     WindowMode mode)
{
    if (!failWith.isEmpty())
        throw RuntimeError(failWith);
    // The whole command line goes into program with no arguments, and the last field marks the
    // entry as a command line.
    started << Start {commandLine, {}, workingFolder, mode, true};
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

void FakeRegistry::setValue(quint32 root, const QString &keyPath, const QString &valueName, quint32 type,
                            const QByteArray &bytes)
{
    // operator[] creates the key and the value entry as needed, so a second call with the same
    // names replaces the earlier type and bytes.
    keys[{root, keyPath.toLocal8Bit()}][valueName.toLocal8Bit()] = {type, bytes};
}

void FakeRegistry::addKey(quint32 root, const QString &keyPath)
{
    // operator[] alone inserts an empty value table, so the key exists for openKey even though no
    // value is in it.
    keys[{root, keyPath.toLocal8Bit()}];
}

void FakeRegistry::refuseOpen(quint32 root, const QString &keyPath)
{
    refused << KeyId {root, keyPath.toLocal8Bit()};
}

std::int32_t FakeRegistry::openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t,
                                   std::uint32_t access, std::uintptr_t &handle)
{
    // Counted and logged before any check, so refused and missing keys also show up in opens,
    // openedPaths and accessMasks.
    ++opens;
    openedPaths << QByteArray::fromStdString(keyPath);
    accessMasks << access;
    const KeyId id {root, QByteArray::fromStdString(keyPath)};
    // Refusal is checked before existence, so a refused key answers AccessDenied even if it was
    // never added.
    if (refused.contains(id))
        return reg::AccessDenied;
    if (!keys.contains(id))
        return reg::FileNotFound;
    // Handles only count up and are never reused within one registry, so a stale handle cannot
    // match a later key.
    handle = nextHandle_++;
    openHandles.insert(handle, id);
    return reg::NoError;
}

std::int32_t FakeRegistry::queryValue(std::uintptr_t handle, const std::string &nameText, std::uint32_t &type,
                                      char *data, std::uint32_t &size)
{
    const QByteArray valueName = QByteArray::fromStdString(nameText);
    ++queries;
    if (!openHandles.contains(handle))
        return reg::InvalidHandle;
    const auto &values = keys.value(openHandles.value(handle));
    if (!values.contains(valueName))
        return reg::FileNotFound;
    const Value value = values.value(valueName);
    const auto needed = static_cast<std::uint32_t>(value.bytes.size());
    type = value.type;
    // Null data is a size query and gets the size with NoError. A buffer that is too small gets
    // MoreData, with size set to what is needed and nothing copied. For example, 10 bytes into a
    // 4-byte buffer sets size to 10. The type is set in every case that finds the value.
    if (data && needed > size) {
        size = needed;
        return reg::MoreData;
    }
    if (data)
        std::copy(value.bytes.cbegin(), value.bytes.cend(), data);
    size = needed;
    return reg::NoError;
}

std::int32_t FakeRegistry::closeKey(std::uintptr_t handle)
{
    ++closes;
    // QHash::remove returns how many entries went, so closing the same handle twice gives
    // InvalidHandle the second time.
    return openHandles.remove(handle) ? reg::NoError : reg::InvalidHandle;
}
