// A file written whole or not at all: the content goes to a temporary file beside the target
// (".NAME.zapis-XXXXXX", locked while it is written), each write, the sync and the close are
// checked, and only then does it take the target's name. Until then a file at the target stays
// byte for byte as it was; after a failure nothing new is left. A temporary file left by a run
// that was killed is removed by the next one that writes the same target.
#pragma once

#include <memory>
#include <QIODevice>
#include <QString>

class CAtomicFile
{
public:
    // strFinal: the file that gets the content, as COutputPath::Check gave it.
    explicit CAtomicFile(const QString& strFinal);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Makes the temporary file; false with ErrorString() when it can't be made.
    bool Open();
    // The temporary file, for a writer that writes to a path (the printer, the workbook
    // library): it opens it again by this name and writes it.
    QString TempPath() const { return m_strTemp; }
    // The temporary file, unbuffered, for a writer that writes to a device: every failed write
    // is seen at once and remembered, whatever the writer does with the device after it.
    QIODevice& Device();

    // The temporary file synced, closed and renamed over the target, its folder synced. False
    // with ErrorString() and the temporary file removed when any step (or an earlier write to
    // Device()) failed.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Cancel() noexcept;
    // A writer's own failure (strReason, its text): remembered, with a lack of room told by
    // the file's size and the disk, and the temporary file removed.
    void Abandon(const QString& strReason);

    QString ErrorString() const { return m_strError; }
    // The failure was a lack of room: a full disk, a full quota or the file-size limit.
    bool IsNoRoom() const { return m_bNoRoom; }
    // The message for the user naming strShown, the name the user gave.
    QString Failure(const QString& strShown) const;

    // The temporary files of strFinal that no running writer holds.
    static void RemoveLeftovers(const QString& strFinal);
    // The pattern of the temporary files' names beside strFinal.
    static QString TempPattern(const QString& strFinal);

private:
    void Fail(int nError, const QString& strWhat = QString());

    QString m_strFinal;
    QString m_strTemp;
    class CDevice;
    std::unique_ptr<CDevice> m_pDevice;
    int m_fd = -1;
    QString m_strError;
    bool m_bNoRoom = false;
};
