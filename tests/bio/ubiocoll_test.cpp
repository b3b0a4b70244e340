/*
 * Checks that a catalogue of cycle entries, the legend that lists them and the collection that
 * draws their curves stay in step as entries come and go. The fixture builds all three from the
 * default cycles; the tests then delete, clear or destroy through the catalogue alone and look at
 * what is left in the other two. Freed curves are observed through QPointer, which turns null when
 * its object is destroyed. Further tests cover the table of default cycles, the cutting of long
 * names, and a catalogue with no legend or with entries that have no row.
 */
#include "bio/ubiocoll.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "qtprinters.h"

#include <QPointer>
#include <QString>

#include <string>
#include <vector>

namespace {

// Seven entries named and timed like the default cycles, each with its legend row, and
// every curve in a drawer collection, as the chart sets them up.
class TCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        Catalogue.Legend = &Legend;
        for (const TDefaultCycle& cycle : DefaultCycles) {
            TBioEntry& entry = Catalogue.Add();
            entry.CycleName = cycle.Name;
            entry.CyclePeriod = cycle.Period;
            // Only the first curve gets a legend row, while both go to the drawers, so seven
            // entries give 7 rows and 14 drawers. The drawer counts in the tests start from that
            // 14.
            Legend.AddRow(entry.Line, cycle.Name);
            Drawers.Add(entry.Line);
            Drawers.Add(entry.SecondLine);
        }
    }

    std::vector<QString> EntryNames() const {
        std::vector<QString> names;
        for (int32_t i = 0; i < Catalogue.Count(); ++i) {
            names.push_back(Catalogue.Entry(i).CycleName);
        }
        return names;
    }

    // Row i of the legend must describe entry i.
    void ExpectLegendMatchesEntries() const {
        // The loop indexes the legend by entry number, so unequal counts must stop here. ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(Legend.RowCount(), Catalogue.Count());
        for (int32_t i = 0; i < Catalogue.Count(); ++i) {
            EXPECT_EQ(Legend.Names()[i], Catalogue.Entry(i).CycleName) << "row " << i;
            EXPECT_EQ(Legend.Line(i), Catalogue.Entry(i).Line) << "row " << i;
        }
    }

    // Declared first, so that it outlives the catalogue's curves as a panel's does.
    TGColl Drawers;
    // Members are destroyed in reverse order: the catalogue goes first and takes its rows out of
    // the legend, so the legend must be declared before it.
    TBioLegendDrawer Legend;
    TBioColl Catalogue;
};

TEST(DefaultCyclesTest, HoldTheSevenCyclesInCatalogueOrder) {
    struct TRow {
        std::string Name;
        int32_t Period;
        TColor Color;
        int32_t MarkerStyle;
        bool Shown;
    };
    // Colours keep red in the lowest byte: 0x0000FF is the red of Physical and 0xFF0000 the blue
    // of Intellectual.
    const std::vector<TRow> expected{
        {"Physical", 23, 0x0000FF, 4, true},     {"Sensitivity", 28, 0x008000, 1, true},
        {"Intellectual", 33, 0xFF0000, 2, true}, {"Intuitional", 38, 0x000080, 10, false},
        {"Aesthetic", 43, 0x800080, 7, false},   {"Self-awareness", 48, 0x808000, 8, false},
        {"Spiritual", 53, 0x800000, 9, false},
    };
    ASSERT_EQ(DefaultCycles.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(DefaultCycles[i].Name, expected[i].Name);
        EXPECT_EQ(DefaultCycles[i].Period, expected[i].Period);
        EXPECT_EQ(DefaultCycles[i].Color, expected[i].Color);
        EXPECT_EQ(DefaultCycles[i].MarkerStyle, expected[i].MarkerStyle);
        EXPECT_EQ(DefaultCycles[i].ShownAtStart, expected[i].Shown);
    }
}

TEST(CutCycleNameTest, KeepsAtMost127Characters) {
    const QString name127(127, QLatin1Char('n'));
    // U+1F600 is two UTF-16 units; placed across the limit it must go whole.
    const QString smiley = QString::fromUcs4(U"\U0001F600");
    struct TCase {
        const char* What;
        QString Name;
        QString Kept;
    };
    // The limit counts UTF-16 units. With 126 letters the smiley takes units 127 and 128, so a
    // plain cut at 127 would leave half of it; the whole pair goes and 126 units remain. With 125
    // letters it ends exactly at 127 and stays, and only the z is dropped.
    const std::vector<TCase> cases{
        {"empty", QString(), QString()},
        {"short", QStringLiteral("Physical"), QStringLiteral("Physical")},
        {"exactly 127", name127, name127},
        {"130", name127 + QStringLiteral("xyz"), name127},
        {"pair across the limit", QString(126, QLatin1Char('n')) + smiley + QStringLiteral("z"),
         QString(126, QLatin1Char('n'))},
        {"pair just inside", QString(125, QLatin1Char('n')) + smiley + QStringLiteral("z"),
         QString(125, QLatin1Char('n')) + smiley},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CutCycleName(c.Name), c.Kept) << c.What;
    }
}

TEST(BioCollTest, AddAppendsAnEntryWithTwoFreshCurvesOutsideAnyPanel) {
    TBioColl catalogue;
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_EQ(catalogue.Legend, nullptr);

    // This reference is used again after the second Add, so adding an entry must not move the ones
    // already there.
    TBioEntry& first = catalogue.Add();
    TBioEntry& second = catalogue.Add();
    EXPECT_EQ(catalogue.Count(), 2);
    EXPECT_EQ(&catalogue.Entry(0), &first);
    EXPECT_EQ(&catalogue.Entry(1), &second);
    for (const TBioEntry* entry : {&first, &second}) {
        ASSERT_NE(entry->Line, nullptr);
        ASSERT_NE(entry->SecondLine, nullptr);
        EXPECT_NE(entry->Line, entry->SecondLine);
        EXPECT_EQ(entry->Line->Collection(), nullptr);
        EXPECT_EQ(entry->SecondLine->Collection(), nullptr);
        // Without a QObject parent, no parent object will delete the curve.
        EXPECT_EQ(entry->Line->parent(), nullptr);
        EXPECT_EQ(entry->CyclePeriod, 0);
        EXPECT_TRUE(entry->CycleName.isEmpty());
        EXPECT_TRUE(entry->Line->ShowCritical);
    }
    EXPECT_NE(first.Line, second.Line);

    // Entries are handed out, not copied: a change shows in the catalogue.
    catalogue.Entry(1).CyclePeriod = 28;
    EXPECT_EQ(second.CyclePeriod, 28);
}

TEST_F(TCatalogueTest, DeleteRemovesTheEntryItsCurvesAndItsLegendRow) {
    // Both pointers are taken before the deletion, because index 2 means the next entry
    // afterwards.
    const QPointer<TBioLineDrawer> line = Catalogue.Entry(2).Line;
    const QPointer<TBioLineDrawer> secondLine = Catalogue.Entry(2).SecondLine;
    // This curve has to survive: its entry moves from index 3 to 2 and must keep the same curve
    // object.
    TBioLineDrawer* const intuitional = Catalogue.Entry(3).Line;

    Catalogue.Delete(2);

    EXPECT_EQ(Catalogue.Count(), 6);
    EXPECT_EQ(Catalogue.Entry(2).CycleName, "Intuitional");
    EXPECT_EQ(Catalogue.Entry(2).CyclePeriod, 38);
    EXPECT_EQ(Catalogue.Entry(2).Line, intuitional);
    EXPECT_EQ(EntryNames(), (std::vector<QString>{"Physical", "Sensitivity", "Intuitional",
                                                  "Aesthetic", "Self-awareness", "Spiritual"}));
    ExpectLegendMatchesEntries();
    EXPECT_TRUE(Legend.NamesChanged);
    // Both curves are freed and have left the collection they were drawn in.
    EXPECT_TRUE(line.isNull());
    EXPECT_TRUE(secondLine.isNull());
    // 14 drawers less the two curves of the deleted entry.
    EXPECT_EQ(Drawers.Count(), 12);
}

TEST_F(TCatalogueTest, DeleteOfTheFirstAndLastEntriesKeepsRowsInStep) {
    // The last entry goes first while index 6 is still valid; after Delete(0) the highest index
    // would be 5.
    Catalogue.Delete(6);
    Catalogue.Delete(0);
    EXPECT_EQ(EntryNames(), (std::vector<QString>{"Sensitivity", "Intellectual", "Intuitional",
                                                  "Aesthetic", "Self-awareness"}));
    ExpectLegendMatchesEntries();
    EXPECT_EQ(Drawers.Count(), 10);
}

TEST_F(TCatalogueTest, AnIndexOutsideTheEntriesFailsBeforeAnythingChanges) {
    // One below the range, one just past the last index 6, and one far beyond it.
    for (const int32_t index : {-1, 7, 100}) {
        const std::string message = "List index out of bounds (" + std::to_string(index) + ")";
        ExpectThrowsWith<EListError>([&] { Catalogue.Delete(index); }, message);
        ExpectThrowsWith<EListError>([&] { (void)Catalogue.Entry(index); }, message);
    }
    EXPECT_EQ(Catalogue.Count(), 7);
    ExpectLegendMatchesEntries();
    EXPECT_EQ(Drawers.Count(), 14);
}

TEST_F(TCatalogueTest, ClearEmptiesCatalogueLegendAndPanel) {
    // Collected before Clear, since the entries that lead to the curves are gone afterwards.
    std::vector<QPointer<TBioLineDrawer>> curves;
    for (int32_t i = 0; i < Catalogue.Count(); ++i) {
        curves.emplace_back(Catalogue.Entry(i).Line);
        curves.emplace_back(Catalogue.Entry(i).SecondLine);
    }
    Catalogue.Clear();
    EXPECT_EQ(Catalogue.Count(), 0);
    EXPECT_EQ(Legend.RowCount(), 0);
    EXPECT_EQ(Drawers.Count(), 0);
    for (const auto& curve : curves) {
        EXPECT_TRUE(curve.isNull());
    }
    // Clearing an empty catalogue does nothing.
    Catalogue.Clear();
    EXPECT_EQ(Catalogue.Count(), 0);
}

TEST(BioCollTest, DestroyingTheCatalogueFreesEveryCurveAndRemovesTheRows) {
    // Declared outside the inner block so that it outlives the catalogue and its rows can be
    // counted after the destructor has run.
    TBioLegendDrawer legend;
    std::vector<QPointer<TBioLineDrawer>> curves;
    {
        TBioColl catalogue;
        catalogue.Legend = &legend;
        for (int i = 0; i < 3; ++i) {
            TBioEntry& entry = catalogue.Add();
            legend.AddRow(entry.Line, QString::number(i));
            curves.emplace_back(entry.Line);
            curves.emplace_back(entry.SecondLine);
        }
    }
    EXPECT_EQ(legend.RowCount(), 0);
    for (const auto& curve : curves) {
        EXPECT_TRUE(curve.isNull());
    }
}

TEST(BioCollTest, WorksWithoutALegend) {
    TBioColl catalogue;
    catalogue.Add();
    // The second entry, index 1, is the one deleted below; the first must remain.
    const QPointer<TBioLineDrawer> line = catalogue.Add().Line;
    catalogue.Delete(1);
    EXPECT_TRUE(line.isNull());
    EXPECT_EQ(catalogue.Count(), 1);
}

// An entry that was never given a legend row (its set-up failed, say) must neither take
// another cycle's row with it nor make the catalogue's destruction throw.
TEST(BioCollTest, AnEntryWithoutALegendRowLeavesTheOtherRowsAlone) {
    TBioLegendDrawer legend;
    {
        TBioColl catalogue;
        catalogue.Legend = &legend;
        catalogue.Add();  // never given a row
        TBioEntry& shown = catalogue.Add();
        legend.AddRow(shown.Line, QStringLiteral("Shown"));
        TBioEntry& last = catalogue.Add();
        legend.AddRow(last.Line, QStringLiteral("Last"));

        // Entry 0 has no row, while row 0 belongs to Shown. Removing the row by entry index would
        // take the wrong one, so the row has to be matched by its curve.
        catalogue.Delete(0);
        EXPECT_EQ(legend.Names(), (QStringList{"Shown", "Last"}));
        EXPECT_EQ(legend.Line(0), catalogue.Entry(0).Line);

        catalogue.Add();  // another one without a row, freed with the catalogue
        // The entries are now Shown, Last and the new one without a row. Deleting index 1 removes
        // Last with its row, and the destructor is left with one entry of each kind.
        catalogue.Delete(1);
        EXPECT_EQ(legend.Names(), (QStringList{"Shown"}));
    }
    EXPECT_EQ(legend.RowCount(), 0);
}

}  // namespace
