/*
 * Runs a real `cmake --install` of the build into a temporary prefix and checks what arrives
 * there: programs, desktop entry, metadata, icons, manual pages and the MIME type of map files.
 * The install happens once for the suite, and its result is kept in a static that SetUp checks
 * before a test body starts. External tools go through RunProgram, which turns exit status and
 * output into a TRun, so that a failing check can print what the tool said. A test whose tool is
 * not on the machine is skipped rather than failed.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Map.h"

namespace {

// The same id is the base name of the desktop entry, the metadata, the MIME package and the icons,
// so the paths below are built from it.
const QString AppId = APP_ID;
const QString BoloMap = "application/x-bolo-map";

// Status stays -1 unless the program ran to a normal end, so a check for 0 also catches a program
// that never started, hung or crashed.
struct TRun {
    int Status = -1;
    QString Out, Err;
};

TRun RunProgram(const QString& program, const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun run;
    // The limit is in milliseconds, so a program gets two minutes. A failed start and a timeout
    // both make waitForFinished return false, while a crash finishes and shows only in exitStatus.
    // In these cases Err names the program, and its own output is not read.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.Err = program + ": " + process.errorString();
        return run;
    }
    run.Status = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Joins both streams, so a message is found whichever one the tool writes to.
std::string Text(const TRun& run) { return (run.Out + run.Err).toStdString(); }

// The whole build installed once into a scratch prefix, as `cmake --install` does it.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Prefix = new QTemporaryDir;
        // The result is only stored here; SetUp judges it, so a failed install shows up as a
        // failure of each test with the output of cmake.
        Install = RunProgram(CMAKE_EXE, {"--install", BUILD_DIR, "--prefix", Prefix->path()});
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the installed tree from the disk.
        delete Prefix;
        Prefix = nullptr;
    }

    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
    // complete install.
    void SetUp() override { ASSERT_EQ(Install.Status, 0) << Text(Install); }

    static QString Path(const QString& relative) { return Prefix->filePath(relative); }

    // The MIME types of the files as a program started with only the installed
    // share folder as its data sees them, after the MIME database there is built.
    QStringList MimeTypesOf(const QStringList& files)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This replaces the system's data folders instead of adding to them, so a map type already
        // installed on the machine cannot make a test pass.
        environment.insert("XDG_DATA_DIRS", Path("share"));
        // The folder is never created, so MIME types the user has set up do not count either.
        environment.insert("XDG_DATA_HOME", Scratch.filePath("no-user-data"));
        // The probe needs the database built from the installed package file, so this has to run
        // first. Callers skip their test when UpdateMimeDatabase is empty.
        const TRun update = RunProgram(UpdateMimeDatabase, {Path("share/mime")}, environment);
        EXPECT_EQ(update.Status, 0) << Text(update);
        // The lookup needs a process of its own, since the changed environment applies to the
        // child and not to this test program.
        const TRun probe = RunProgram(MIME_TYPE_PROBE_EXE, files, environment);
        EXPECT_EQ(probe.Status, 0) << Text(probe);
        // One line for each file; an unknown type is an empty line.
        QStringList types = probe.Out.split('\n');
        // The output ends with a newline, so split leaves one empty string too many: "a\nb\n"
        // gives "a", "b" and "". Callers still check the count before they index the list.
        types.removeLast();
        return types;
    }

    // The file is closed when the QFile goes out of scope, so the content is on disk before
    // another process reads it.
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        QFile file(Scratch.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    static QTemporaryDir* Prefix;
    static TRun Install;
    // The test framework builds a new fixture object for each test, so each has its own scratch
    // folder while Prefix is shared.
    QTemporaryDir Scratch;
    const QString UpdateMimeDatabase = QStandardPaths::findExecutable("update-mime-database");
};

QTemporaryDir* Installed::Prefix = nullptr;
TRun Installed::Install;

TEST_F(Installed, PutsTheProgramsAndTheDesktopFilesWhereTheDesktopLooks)
{
    for (const char* program : {"bin/gridmoor", "bin/gridmoor-map"})
        EXPECT_TRUE(QFileInfo(Path(program)).isExecutable()) << program;
    const QString files[] = {
        "share/applications/" + AppId + ".desktop",
        "share/metainfo/" + AppId + ".metainfo.xml",
        "share/mime/packages/" + AppId + ".xml",
        "share/man/man1/gridmoor.1",
        "share/man/man1/gridmoor-map.1",
    };
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo(Path(file)).isFile()) << file.toStdString();
}

TEST_F(Installed, IconsAreDrawnAtEverySizeOfTheIconTheme)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // The first arg fills both places of %1, so 48 gives "48x48".
        const QString file = QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        const QImage icon(Path(file));
        // A missing or unreadable file gives a null image of size 0 x 0, so the assertion stops
        // the test before a pixel is read.
        ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
        // A plate with rounded corners, the tank black in its middle.
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 32) << file.toStdString();
        // qRgb sets full alpha, so the middle must be opaque as well as black.
        EXPECT_EQ(icon.pixel(size / 2, size / 2), qRgb(0, 0, 0)) << file.toStdString();
    }
}

TEST_F(Installed, DesktopEntryPassesDesktopFileValidateWithoutAWarning)
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate not found (Debian package desktop-file-utils)";
    const TRun run = RunProgram(validator, {Path("share/applications/" + AppId + ".desktop")});
    EXPECT_EQ(run.Status, 0) << Text(run);
    // Output on either stream fails the test, even when the exit status is 0.
    EXPECT_EQ(Text(run), "");
}

// The tree check validates the metadata as `appstreamcli validate` does and also
// finds the desktop entry it names.
TEST_F(Installed, AppStreamMetadataValidates)
{
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    if (appstream.isEmpty())
        GTEST_SKIP() << "appstreamcli not found (Debian package appstream)";
    // The prefix is passed as the root of the tree, and --no-net keeps the result independent of
    // the network.
    const TRun run = RunProgram(appstream, {"validate-tree", "--no-net", Prefix->path()});
    EXPECT_EQ(run.Status, 0) << Text(run);
}

TEST_F(Installed, ManualPagesFormatWithoutAWarning)
{
    const QString man = QStandardPaths::findExecutable("man");
    if (man.isEmpty())
        GTEST_SKIP() << "man not found (Debian package man-db)";
    const struct {
        const char* Page;
        const char* Synopsis;
    } pages[] = {
        {"share/man/man1/gridmoor.1", "gridmoor [FILE]"},
        {"share/man/man1/gridmoor-map.1", "gridmoor-map info FILE"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Page);
        // With -l the page is read from the given path rather than searched for among the manuals
        // of the system.
        const TRun run = RunProgram(man, {"--warnings", "-E", "UTF-8", "-l", Path(page.Page)});
        EXPECT_EQ(run.Status, 0) << Text(run);
        // The formatted page goes to standard output, so text on standard error is a complaint
        // about the page.
        EXPECT_EQ(run.Err.toStdString(), "");
        EXPECT_TRUE(run.Out.contains(page.Synopsis)) << run.Out.toStdString();
    }
}

TEST_F(Installed, ManualPageNamesEveryCommandOfTheUsage)
{
    const TRun usage = RunProgram(Path("bin/gridmoor-map"), {"--help"});
    ASSERT_EQ(usage.Status, 0) << Text(usage);
    QFile page(Path("share/man/man1/gridmoor-map.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(page.readAll());

    const QRegularExpression commandWord(R"(gridmoor-map (\S+))");
    int commands = 0;
    for (const QString& line : usage.Out.split('\n', Qt::SkipEmptyParts)) {
        const QString word = commandWord.match(line).captured(1);
        // A line without a command has no match and gives an empty word, so the help may hold
        // nothing but command lines and blank ones.
        ASSERT_FALSE(word.isEmpty()) << line.toStdString();
        ++commands;
        // The page source must write hyphens inside a command word as "\-", so "a-b" is looked up
        // as "a\-b". The hyphen of the program name stays plain.
        const QString synopsis = ".B gridmoor-map " + QString(word).replace("-", "\\-");
        EXPECT_TRUE(source.contains(synopsis)) << word.toStdString();
    }
    // Keeps the test from passing on empty help, where the loop would check nothing.
    EXPECT_GT(commands, 1);
}

TEST_F(Installed, MapsAreKnownByTheirContentNotByTheirNameAlone)
{
    if (UpdateMimeDatabase.isEmpty())
        GTEST_SKIP() << "update-mime-database not found (Debian package shared-mime-info)";
    TMap map;
    const QString saved = Scratch.filePath("saved.map");
    map.SaveToFile(saved.toStdString());
    // Without the suffix only the content can identify the file.
    const QString unsuffixed = Scratch.filePath("saved-without-suffix");
    ASSERT_TRUE(QFile::copy(saved, unsuffixed));
    const QString text = WriteFile("x.map", "Memory map of the linker\n.text 0x1000\n");
    const QString otherBinary = WriteFile("other.bin", QByteArray("\x01\x02\x03\x04BMAPBOLO", 12));

    const QStringList types = MimeTypesOf({saved, unsuffixed, text, otherBinary});
    // The types come back in the order of the files passed, and the indices below need exactly
    // four of them.
    ASSERT_EQ(types.size(), 4) << types.join(' ').toStdString();
    EXPECT_EQ(types[0], BoloMap);
    EXPECT_EQ(types[1], BoloMap) << "the magic alone names a map";
    EXPECT_NE(types[2], BoloMap) << "a text file called x.map";
    EXPECT_NE(types[3], BoloMap) << "the magic counts only at the start";
}

TEST_F(Installed, RealMapsAreBoloMaps)
{
    if (UpdateMimeDatabase.isEmpty())
        GTEST_SKIP() << "update-mime-database not found (Debian package shared-mime-info)";
    QStringList maps;
    for (const QFileInfo& map : QDir(REAL_MAPS_DIR).entryInfoList({"*.map"}, QDir::Files, QDir::Name))
        maps << map.filePath();
    // A folder that does not exist also lists no files, so the test is skipped in both cases.
    if (maps.isEmpty())
        GTEST_SKIP() << "no real maps in " << REAL_MAPS_DIR;

    const QStringList types = MimeTypesOf(maps);
    ASSERT_EQ(types.size(), maps.size()) << types.join(' ').toStdString();
    for (int i = 0; i < maps.size(); ++i)
        EXPECT_EQ(types[i], BoloMap) << maps[i].toStdString();
}

} // namespace
