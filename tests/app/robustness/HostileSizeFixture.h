#pragma once

// Megabyte texts for the window's fields, and the window with a way to paste
// one into a field as a user would. Shared by the robustness test and the Qt
// backend's test of its real message box.

#include "MainWindowFixture.h"

#include <random>
#include <string>

inline constexpr size_t kMegabyte = 1'000'000;

inline std::string MegabyteOfDigits() {
    std::string text(kMegabyte, '0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('1' + i % 9);
    }
    return text;
}

// Printable characters only, so that the field keeps every one of them.
inline std::string MegabyteOfGarbage() {
    const char* const pieces[] = {"a", "Z", ",", ".",  "-", "+", "E", " ", "'", "%",
                                  "ą", "ł", "Ż", "５", "٣", "€", "😀", "7", "0", "?"};
    std::mt19937 random(6);
    std::string text;
    while (text.size() < kMegabyte) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

inline const std::string kDigits = MegabyteOfDigits();
inline const std::string kGarbage = MegabyteOfGarbage();

class HostileSize : public MainWindow {
protected:
    // Replaces the field's text by a paste, as a user would.
    static void Paste(vcl::TEdit* edit, const std::string& text) {
        vcl::testing::Click(*edit);
        vcl::testing::PressKey(vcl::TKey('A'), vcl::ssCtrl);
        vcl::testing::SetClipboardText(text);
        vcl::testing::PressKey(vcl::TKey('V'), vcl::ssCtrl);
    }

    // The huge text in one field, then a short number in the other, so that
    // the button shows whatever the huge text holds.
    void Fill(bool hugeRatio, const std::string& huge) {
        vcl::TEdit* hugeField = hugeRatio ? form->EStosunek : form->EKomponent;
        vcl::TEdit* otherField = hugeRatio ? form->EKomponent : form->EStosunek;
        Paste(hugeField, huge);
        ASSERT_EQ(hugeField->Text().size(), huge.size()) << "the field holds the whole text";
        ASSERT_EQ(hugeField->Text(), huge);
        Enter(otherField, "5");
        ASSERT_TRUE(form->BLicz->CanFocus());
    }
};
