// What `cmake --install` and cpack make of the build, checked the way a
// desktop and apt look at it.

#include "process/Process.h"
#include "resources/Sprites.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Ran {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs a program to its end; the commands here all finish within seconds.
Ran run(const std::vector<std::string>& argv, const Environment& extra = {})
{
    Environment env = currentEnvironment();
    for (const auto& [key, value] : extra)
        env[key] = value;
    TempDir dir;
    const std::string log = dir.path() + "/output";
    std::vector<std::string> shell = {"/bin/sh", "-c", "exec \"$@\" >'" + log + "' 2>&1", "sh"};
    shell.insert(shell.end(), argv.begin(), argv.end());
    Process process(shell, env);
    Ran ran;
    ran.exitCode = process.waitForExit(std::chrono::minutes(4)).value_or(-1);
    std::ifstream file(log);
    ran.output.assign(std::istreambuf_iterator<char>(file), {});
    return ran;
}

// The validator's notes, each as its tag and what it names, but for those
// on the developer's name: AppStream 0.16 does not know the <developer>
// element of 1.0, and 1.0 calls 0.16's <developer_name> deprecated.
struct MetainfoIssues {
    std::vector<std::string> others;
    int tolerated = 0;
};

MetainfoIssues metainfoIssues(const std::string& report)
{
    MetainfoIssues issues;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 3 || line[1] != ':' || line[2] != ' ' || line[0] == 'P')
            continue;
        // "I: org.example.drelot.dreloT:9: unknown-tag developer"
        const auto place = line.find(": ", 3);
        const std::string issue = place == std::string::npos ? line : line.substr(0, 3) + line.substr(place + 2);
        if (issue == "I: unknown-tag developer" || issue == "I: developer-name-tag-deprecated")
            ++issues.tolerated;
        else
            issues.others.push_back(issue);
    }
    return issues;
}

// The package that holds the file that ldd's report resolves a library to,
// found by the library's folder and name (on a merged /usr, ldd and dpkg may
// name the folder above it differently).
std::string packageHolding(const std::string& library, const std::string& lddReport)
{
    const auto arrow = lddReport.find(library + " => ");
    if (arrow == std::string::npos)
        return {};
    const auto start = arrow + library.size() + 4;
    const fs::path resolved = lddReport.substr(start, lddReport.find(' ', start) - start);
    const std::string tail = "/" + resolved.parent_path().filename().string() + "/" + library;
    const Ran owners = run({"dpkg-query", "-S", "*" + tail});
    std::istringstream in(owners.output);
    for (std::string line; std::getline(in, line);)
        if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return line.substr(0, line.find_first_of(":,"));
    return {};
}

std::map<std::string, std::string> desktopEntry(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos && line[0] != '#')
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    return keys;
}

// Whether the image is the program icon with each pixel a scale x scale block.
bool isIconScaled(const QImage& image, int scale)
{
    const TBitmap icon = ProgramIcon();
    if (image.width() != icon.Width() * scale || image.height() != icon.Height() * scale)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = icon.Pixel(x / scale, y / scale);
            if (image.pixel(x, y) != qRgb(c.r, c.g, c.b))
                return false;
        }
    return true;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const DesktopEntry = "share/applications/dreloT.desktop";
const char* const Metainfo = "share/metainfo/org.example.drelot.dreloT.metainfo.xml";
const char* const ManualPage = "share/man/man6/dreloT.6.gz";
const int IconScales[] = {1, 2, 4};

std::string iconPath(int scale)
{
    const std::string size = std::to_string(32 * scale);
    return "share/icons/hicolor/" + size + "x" + size + "/apps/dreloT.png";
}

// Each hardening of the shipped program, as Debian's hardening-check names
// it, with what the program itself must show of it. Where a program may
// have nothing for the checker to see, the flag is looked for in every
// compile of the sources instead: a fortified call only where a size is
// known and not proven safe, a stack probe only in a frame larger than a
// page, and the control-flow marker only where the C library's start files
// carry it too, as Debian 12's do not.
struct Hardening {
    const char* line;
    const char* flag;  // nullptr: the checker must say yes
    const char* unseen;  // what the checker says when nothing shows it
};
const Hardening Hardenings[] = {
    {"Position Independent Executable", nullptr, nullptr},
    {"Stack protected", nullptr, nullptr},
    {"Read-only relocations", nullptr, nullptr},
    {"Immediate binding", nullptr, nullptr},
    {"Fortify Source functions", " -D_FORTIFY_SOURCE=2 ", "no, only unprotected functions found!"},
    {"Stack clash protection", " -fstack-clash-protection ", "unknown, no -fstack-clash-protection instructions found"},
    {"Control flow integrity", " -fcf-protection ", "no, not found!"},
};

// The compile commands of the build's own sources (the core and the host).
std::vector<std::string> sourceCompiles()
{
    std::vector<std::string> commands;
    std::istringstream in(contentsOf(fs::path(BUILD_DIR) / "compile_commands.json"));
    std::string command;
    const std::string commandKey = "  \"command\": \"", fileKey = "  \"file\": \"";
    const std::string sources = SOURCE_DIR "/src/";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(commandKey, 0) == 0)
            command = line.substr(commandKey.size()) + " ";
        else if (line.rfind(fileKey + sources, 0) == 0)
            commands.push_back(command);
    }
    return commands;
}

void expectHardened(const fs::path& program)
{
    const Ran check = run({"hardening-check", program});
    std::map<std::string, std::string> said;
    std::istringstream in(check.output);
    for (std::string line; std::getline(in, line);)
        if (const auto colon = line.find(": "); line.rfind(" ", 0) == 0 && colon != std::string::npos)
            said[line.substr(1, colon - 1)] = line.substr(colon + 2);
    const std::vector<std::string> compiles = sourceCompiles();
    ASSERT_GT(compiles.size(), 10u) << "no compile commands of the sources read";
    for (const Hardening& hardening : Hardenings) {
        SCOPED_TRACE(hardening.line);
        ASSERT_TRUE(said.count(hardening.line)) << check.output;
        const std::string& answer = said[hardening.line];
        if (!hardening.flag) {
            EXPECT_EQ(answer, "yes") << check.output;
            continue;
        }
        if (answer != "yes") {
            EXPECT_EQ(answer, hardening.unseen) << check.output;
        }
        std::vector<std::string> without;
        for (const std::string& command : compiles)
            if (command.find(hardening.flag) == std::string::npos)
                without.push_back(command);
        EXPECT_EQ(without.size(), 0u) << "of " << compiles.size() << " compiles, one: " << (without.empty() ? "" : without.front());
    }
    // Debian 13's checker also reports arm64's branch protection on every
    // machine; on x86-64 the control-flow integrity above stands for it.
#if defined(__x86_64__)
    said.erase("Branch Protection");
#endif
    EXPECT_EQ(said.size(), std::size(Hardenings)) << check.output;
}

}  // namespace

TEST(Installing, PutsTheProgramItsEntryIconsAndMetainfoWhereTheDesktopLooks)
{
    TempDir root;
    const Ran install = run({CMAKE_PROGRAM, "--install", BUILD_DIR, "--prefix", "/usr"}, {{"DESTDIR", root.path()}});
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const fs::path usr = fs::path(root.path()) / "usr";

    // Other systems keep programs in bin/; only the Debian package uses games/.
    const fs::path program = usr / "bin/dreloT";
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(access(program.c_str(), X_OK), 0) << "not executable";
    EXPECT_FALSE(fs::exists(usr / "games"));
    EXPECT_FALSE(fs::exists(usr / "share/doc"));

    const Ran manual = run({"man", "--warnings", "-E", "UTF-8", "-l", usr / ManualPage});
    EXPECT_EQ(manual.exitCode, 0) << manual.output;
    EXPECT_NE(manual.output.find("dreloT - mine-clearing puzzle game"), std::string::npos) << manual.output;
    EXPECT_EQ(manual.output.find("warning"), std::string::npos) << manual.output;

    const Ran desktop = run({"desktop-file-validate", usr / DesktopEntry});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "");
    auto entry = desktopEntry(usr / DesktopEntry);
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Name"], "DreloT");
    EXPECT_EQ(entry["Exec"], "dreloT");
    EXPECT_EQ(entry["Icon"], "dreloT");
    EXPECT_EQ(entry["Categories"], "Game;LogicGame;");

    // Strict, but for the one note each release's validator has on the form
    // of the developer's name that the other release reads.
    const Ran metainfo = run({"appstreamcli", "validate", "--no-net", "--strict", usr / Metainfo});
    const MetainfoIssues issues = metainfoIssues(metainfo.output);
    EXPECT_EQ(issues.others, std::vector<std::string>{}) << metainfo.output;
    // It fails a strict validation for any note, ours too.
    EXPECT_EQ(metainfo.exitCode, issues.tolerated ? 3 : 0) << metainfo.output;
    // The validator does not ask for a licence; the project has one.
    EXPECT_NE(contentsOf(usr / Metainfo).find("<project_license>MIT</project_license>"), std::string::npos);
    // Its newest release is this version.
    EXPECT_NE(contentsOf(usr / Metainfo).find("<releases>\n    <release version=\"" PROJECT_VERSION "\" date=\""),
              std::string::npos);

    for (int scale : IconScales) {
        SCOPED_TRACE(iconPath(scale));
        const QImage image((usr / iconPath(scale)).c_str());
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(isIconScaled(image, scale)) << "not our icon in crisp square blocks";
    }
}

TEST(Packaging, MakesADebianPackageThatLintianAcceptsAndThatNeedsTheQtRuntime)
{
    TempDir out;
    const Ran cpack = run({CPACK_PROGRAM, "--config", std::string(BUILD_DIR) + "/CPackConfig.cmake", "-B", out.path()});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(out.path()))
        if (entry.path().extension() == ".deb")
            debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1u) << cpack.output;
    EXPECT_EQ(debs[0].filename().string().rfind("dreloT_" PROJECT_VERSION "_", 0), 0u) << debs[0];

    TempDir tree;
    const Ran unpack = run({"dpkg-deb", "-x", debs[0], tree.path()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
    const fs::path usr = fs::path(tree.path()) / "usr";
    std::vector<std::string> expected = {"games/dreloT", DesktopEntry, Metainfo, ManualPage,
                                         "share/doc/drelot/changelog.gz", "share/doc/drelot/copyright"};
    for (int scale : IconScales)
        expected.push_back(iconPath(scale));
    for (const std::string& file : expected)
        EXPECT_TRUE(fs::is_regular_file(usr / file)) << file << " missing";
    EXPECT_FALSE(fs::exists(usr / "bin")) << "Debian keeps games in /usr/games";
    const std::string copyright = contentsOf(usr / "share/doc/drelot/copyright");
    EXPECT_NE(copyright.find("Copyright: 2026 The DreloT developers\nLicense: Expat\n"), std::string::npos) << copyright;

    // Debian's own checker: no error, no warning, nor any of its milder
    // notes, which it shows only when asked (-I).
    std::vector<std::string> lintianCommand{"lintian", "--display-info", "--pedantic", "--fail-on",
                                            "error,warning,info,pedantic"};
    // The sanitizer build ships nothing and is built without the release's
    // hardening, which its sanitizers stand in for: lintian's notes of that
    // are all it may add.
    if (!DRELOT_HARDENED)
        lintianCommand.insert(lintianCommand.end(),
                              {"--suppress-tags", "hardening-no-bindnow,hardening-no-fortify-functions"});
    lintianCommand.push_back(debs[0]);
    const Ran lintian = run(lintianCommand);
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
    for (const char* level : {"\nE: ", "\nW: ", "\nI: ", "\nP: "})
        EXPECT_EQ(("\n" + lintian.output).find(level), std::string::npos) << lintian.output;

    if (DRELOT_HARDENED)
        expectHardened(usr / "games/dreloT");

    const Ran fields = run({"dpkg-deb", "-f", debs[0], "Package", "Version", "Depends", "Suggests"});
    ASSERT_EQ(fields.exitCode, 0) << fields.output;
    EXPECT_NE(fields.output.find("Package: drelot\n"), std::string::npos) << fields.output;
    EXPECT_NE(fields.output.find("Version: " PROJECT_VERSION "\n"), std::string::npos) << fields.output;
    // Computed from the libraries the program links, not written by hand:
    // each as the package that holds it here (Debian 13 calls Qt's core
    // libqt6core6t64).
    const Ran linked = run({"ldd", usr / "games/dreloT"});
    ASSERT_EQ(linked.exitCode, 0) << linked.output;
    for (const char* library : {"libQt6Widgets.so.6", "libQt6Gui.so.6", "libQt6Core.so.6", "libc.so.6"}) {
        const std::string package = packageHolding(library, linked.output);
        ASSERT_NE(package, "") << library << " in\n" << linked.output;
        EXPECT_NE(fields.output.find(package + " (>="), std::string::npos) << fields.output;
    }
    EXPECT_NE(fields.output.find("libxcb1"), std::string::npos) << fields.output;
    // Wayland itself only where a session has no X display.
    EXPECT_NE(fields.output.find("Suggests: qt6-wayland\n"), std::string::npos) << fields.output;
}
