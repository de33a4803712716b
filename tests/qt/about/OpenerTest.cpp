// The Linux platform's real opener as a process: a stand-in for xdg-open
// first on PATH records the arguments it was started with, byte for byte.

#include "AboutFixture.h"

#include "vcl/ShellOpen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

namespace {

const std::string kMakerAddress = PALIWEX_MAKER_ADDRESS;

// One start of the stand-in: the number of arguments on the first line, then
// each argument ended by a NUL byte. Written aside and renamed when complete.
constexpr const char* kStandIn = R"(#!/bin/sh
dir=$(dirname "$0")
{ printf '%s\n' "$#"; printf '%s\0' "$@"; } > "$dir/part.$$" && mv "$dir/part.$$" "$dir/call.$$"
)";

class Opener : public AboutDialog {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.isValid());
        QFile script(standIn.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kStandIn);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const char* path = std::getenv("PATH");
        oldPath = path != nullptr ? path : "/usr/bin:/bin";
        UsePath(standIn.path().toStdString() + ":" + oldPath);
        AboutDialog::SetUp();
    }
    void TearDown() override {
        AboutDialog::TearDown();
        UsePath(oldPath);
    }

    static void UsePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

    // The arguments of every start of the stand-in so far, waiting up to a few
    // seconds for `expected` starts to finish.
    std::vector<std::vector<std::string>> Calls(size_t expected) const {
        const auto finished = [this] {
            return QDir(standIn.path()).entryList({"call.*"}, QDir::Files);
        };
        vcl::testing::WaitFor([&] { return static_cast<size_t>(finished().size()) >= expected; });
        std::vector<std::vector<std::string>> calls;
        for (const QString& name : finished()) {
            QFile file(standIn.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray count = file.readLine().trimmed();
            const QByteArray rest = file.readAll();
            std::vector<std::string> arguments;
            for (qsizetype start = 0; start < rest.size();) {
                const qsizetype end = rest.indexOf('\0', start);
                arguments.emplace_back(rest.constData() + start, static_cast<size_t>(end - start));
                start = end + 1;
            }
            EXPECT_EQ(count.toULongLong(), arguments.size()) << name.toStdString();
            calls.push_back(std::move(arguments));
        }
        return calls;
    }

    QTemporaryDir standIn;
    std::string oldPath;
};

TEST_F(Opener, TheAboutLinkHandsHttpAndTheMakersAddressAsOneArgument) {
    WithDialogOpen([] {
        vcl::testing::Click(*Form2->RUrllabel1);
        vcl::testing::PressKey(*Form2, vcl::TKey::Return);
    });
    EXPECT_EQ(Calls(1), (std::vector<std::vector<std::string>>{{"http://" + kMakerAddress}}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Opener, AddressesReachItByteForByteWithNoShellBetween) {
    const std::string kAddresses[] = {
        "mailto:jan kowalski@example.org?Subject=Zażółć \"gęślą\" 'jaźń' $(date) `id` & 100%20;|*",
        "http://",
        "",
        "a\tb\nc",
    };
    for (const std::string& address : kAddresses) {
        vcl::ShellOpen(address);
        const auto calls = Calls(1);
        EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{address}})) << address;
        for (const QString& name : QDir(standIn.path()).entryList({"call.*"}, QDir::Files)) {
            QFile::remove(standIn.filePath(name));
        }
    }
}

TEST_F(Opener, WithoutAnOpenerAClickChangesNothing) {
    const QTemporaryDir empty;
    UsePath(empty.path().toStdString());
    WithDialogOpen([] {
        vcl::testing::Click(*Form2->RUrllabel1);
        QApplication::processEvents();
        EXPECT_TRUE(DialogShown());
        vcl::testing::PressKey(*Form2, vcl::TKey::Return);
    });
    EXPECT_TRUE(boxes.empty());
}

} // namespace
