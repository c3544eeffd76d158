// 8.3 names of host entries: their own where valid, stable aliases otherwise.
#include <cctype>
#include <map>
#include <set>

#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// Any count other than one gives a text such as "<0 names>", which no DOS name can equal, so the
// comparison fails and its message shows the count.
std::string OnlyName(const std::vector<std::string>& names) {
  return names.size() == 1 ? names[0] : "<" + std::to_string(names.size()) + " names>";
}

// "BASE~XY.EXT" with two digits or capitals in place of the '#'s of `shape`.
bool HasShape(const std::string& shown, const std::string& shape) {
  // Lengths and characters are compared as UTF-8 bytes. That works for names like GRÖßE.TXT
  // because both sides use the same encoding and '#' stands for a single ASCII byte.
  if (shown.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    bool digit =
        std::isdigit(static_cast<unsigned char>(shown[i])) || (shown[i] >= 'A' && shown[i] <= 'Z');
    // A '#' accepts any of the 36 digits and capitals, and everything else must match exactly:
    // AB~7K.TXT fits AB~##.TXT, AB~7k.TXT does not.
    if (shape[i] == '#' ? !digit : shape[i] != shown[i]) return false;
  }
  return true;
}

// In an alias the base is cut to five characters, leaving room for '~' and two hash digits within
// eight: "Long file name.text" drops its spaces and becomes LONGF~##.TEX.
TEST_F(DosTest, HostNamesShowAsTheirDosNames) {
  struct Case {
    const char* host;   // UTF-8
    const char* shown;  // UTF-8; '#' where the alias has a hash digit
  } cases[] = {
      {"readme.txt", "README.TXT"},
      {"MixEd.C", "MIXED.C"},
      {"größe.txt", "GRÖßE.TXT"},  // code page 850 holds it; ß has no capital
      {"a+b.txt", "AB~##.TXT"},    // a character DOS forbids
      {"Long file name.text", "LONGF~##.TEX"},
      {"archive.tar.gz", "ARCHI~##.GZ"},
      {".profile", "PROFI~##"},
      {"€uro.txt", "URO~##.TXT"},  // outside code page 850
      {"日本.txt", "_~##.TXT"},
      {"name.", "NAME~##"},
  };
  for (const auto& c : cases) {
    Touch(Host("C", c.host));
    auto shown = text::AnsiToUtf8(OnlyName(Names("C:\\*.*", 0x37)));
    EXPECT_TRUE(HasShape(shown, c.shown)) << c.host << " shows as " << shown;
    // Each host name has to be alone in the root, since OnlyName accepts one entry only.
    fs::remove(Host("C", c.host));
  }
}

TEST_F(DosTest, AliasesDependOnTheHostNameAlone) {
  Touch(Host("C", "ONE/Quarterly report.text"), "q");
  auto alone = OnlyName(Names("C:\\ONE\\*.TEX", 0x37));
  // Fifty neighbours that do not match QUART*. If the alias depended on position or on the number
  // of entries, the report would be named differently here than alone in ONE.
  for (int i = 0; i < 50; ++i)
    Touch(Host("C", "TWO/Other document " + std::to_string(i) + ".text"));
  Touch(Host("C", "TWO/Quarterly report.text"), "q");
  auto names = Names("C:\\TWO\\QUART*.TEX", 0x37);
  EXPECT_EQ(OnlyName(names), alone);
  // Drops what the layer keeps between calls, so the alias below is worked out afresh and not
  // remembered.
  Reset();
  EXPECT_EQ(OnlyName(Names("C:\\TWO\\QUART*.*", 0x37)), alone) << "the same after a new start";
  EXPECT_EQ(ReadAll("C:\\TWO\\" + text::AnsiLower(alone)), "q") << "matched without regard to case";
}

// 1,296 two-digit aliases cannot hold 2,000 names of one base: the collisions are
// resolved, the same way every time, and each alias reaches its own file.
TEST_F(DosTest, CollidingAliasesAreResolvedDeterministically) {
  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i)
    Touch(Host("C", "MANY/collide " + std::to_string(i) + ".txt"), std::to_string(i));
  auto first = Names("C:\\MANY\\*.*", 0x07);
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kFiles));
  // A set drops duplicates, so equal sizes mean that no two files share an alias.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  Reset();
  EXPECT_EQ(Names("C:\\MANY\\*.*", 0x07), first);

  // Each file holds its own number. 2,000 different contents therefore show that no two aliases
  // lead to the same file, and a single "<error>" in place of a number could not go unnoticed if
  // it occurred twice.
  std::set<std::string> contents;
  for (const auto& name : first) contents.insert(ReadAll("C:\\MANY\\" + name));
  EXPECT_EQ(contents.size(), static_cast<std::size_t>(kFiles));
}

TEST_F(DosTest, NamesDifferingOnlyInCaseBothShow) {
  Touch(Host("C", "README.TXT"), "upper");
  Touch(Host("C", "readme.txt"), "lower");
  auto names = Names("C:\\*.*", 0x37);
  ASSERT_EQ(names.size(), 2u);
  // The exact 8.3 name keeps its place and the lower-case twin gets an alias. The alias sorts
  // second because E (0x45) in README comes before the ~ (0x7E) in READM~.
  EXPECT_EQ(names[0], "README.TXT");
  EXPECT_EQ(ReadAll("C:\\README.TXT"), "upper");
  EXPECT_EQ(ReadAll("C:\\" + names[1]), "lower");
}

// Whatever order the host reads them in.
TEST_F(DosTest, OfNamesDifferingOnlyInCaseTheFirstInByteOrderKeepsIts83Name) {
  // None of these is README.TXT itself, so byte order decides. Capitals sort before small letters,
  // which puts README.txt first: at its fifth letter, M comes before the m of READme.txt.
  const std::vector<std::string> variants{"readme.txt", "Readme.txt", "ReadMe.txt", "rEADME.txt",
                                          "README.txt", "READme.txt", "reADME.txt", "readME.txt"};
  // Each file contains its own host name, so reading through the DOS name tells which variant won
  // it.
  for (const auto& name : variants) Touch(Host("C", name), name);
  auto names = Names("C:\\*.*", 0x37);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), variants.size());
  EXPECT_EQ(ReadAll("C:\\README.TXT"), "README.txt");
}

// The host entry keeps the case it was created with, converted from ANSI to UTF-8; capitals appear
// only in the DOS listing. There the Ä, byte 0xC4, sorts after all ASCII letters, so NEU comes
// first.
TEST_F(DosTest, NewEntriesGetExactlyTheNameGiven) {
  ASSERT_EQ(WriteFile("C:\\\xC4rger.txt", "x"), kOk);  // ANSI Ä
  EXPECT_TRUE(fs::exists(Host("C", "Ärger.txt")));
  ASSERT_EQ(MakeDirectory("C:\\NEU"), kOk);
  EXPECT_TRUE(fs::is_directory(Host("C", "NEU")));
  EXPECT_EQ(Names("C:\\*.*", 0x37), (std::vector<std::string>{"NEU", "\xC4RGER.TXT"}));
}

// An unusable last name in an existing directory gives different errors: Create reports the path
// as not found, Open the file. With a missing directory both report the path.
TEST_F(DosTest, InvalidNamesAreRefused) {
  struct Case {
    const char* path;
    int create, open;
  } cases[] = {
      {"C:\\A+B.TXT", kPathNotFound, kFileNotFound},
      {"C:\\TOOLONGNAME.TXT", kPathNotFound, kFileNotFound},
      {"C:\\NAME.TEXT", kPathNotFound, kFileNotFound},
      {"C:\\*.TXT", kPathNotFound, kFileNotFound},
      {"C:\\NO DIR\\A.TXT", kPathNotFound, kPathNotFound},
      {"C:\\\x80.TXT", kPathNotFound, kPathNotFound},  // ANSI euro: no OEM form
  };
  for (const auto& c : cases) {
    Handle h = 0;
    EXPECT_EQ(Create(c.path, 0, h), c.create) << c.path;
    EXPECT_EQ(Open(c.path, OpenMode::Read, h), c.open) << c.path;
  }
  // A refused Create must not leave anything behind on the host, not even an empty file.
  EXPECT_TRUE(fs::is_empty(Host("C")));
}

// Unlike the layer's own changes, these happen without its knowledge and without a pause before
// the next search, so a kept listing must not be taken as current merely because the directory's
// time looks unchanged.
TEST_F(DosTest, ListingsFollowChangesByOtherProcesses) {
  Touch(Host("C", "EINS.TXT"));
  EXPECT_EQ(Names("C:\\*.*", 0x37), (std::vector<std::string>{"EINS.TXT"}));
  Touch(Host("C", "ZWEI.TXT"));  // at once, within the same clock tick as likely as not
  fs::rename(Host("C", "EINS.TXT"), Host("C", "DREI.TXT"));
  EXPECT_EQ(Names("C:\\*.*", 0x37), (std::vector<std::string>{"DREI.TXT", "ZWEI.TXT"}));
  // The old name must be gone for opening too, not just for searching.
  EXPECT_EQ(ReadAll("C:\\EINS.TXT"), "<error>");
  fs::remove(Host("C", "ZWEI.TXT"));
  EXPECT_EQ(Names("C:\\*.*", 0x37), (std::vector<std::string>{"DREI.TXT"}));
}

TEST_F(DosTest, OwnChangesShowAtOnce) {
  for (int i = 0; i < 20; ++i) ASSERT_EQ(WriteFile("C:\\F" + std::to_string(i) + ".TXT", "x"), kOk);
  EXPECT_EQ(Names("C:\\*.*", 0x37).size(), 20u);
  ASSERT_EQ(Rename("C:\\F0.TXT", "C:\\G0.TXT"), kOk);
  ASSERT_EQ(Erase("C:\\F1.TXT"), kOk);
  auto names = Names("C:\\*.*", 0x37);
  // The rename leaves the count alone and the erase takes one: 20 - 1 = 19. G0.TXT sorts behind
  // every remaining F name, so it has to be last.
  EXPECT_EQ(names.size(), 19u);
  EXPECT_EQ(names.back(), "G0.TXT");
  EXPECT_EQ(std::count(names.begin(), names.end(), "F1.TXT"), 0);
}

}  // namespace
}  // namespace tandor::dos::testing
