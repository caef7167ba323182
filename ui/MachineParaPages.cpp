/*
 * Turns a machine type into the ordered list of its Hard parameter pages. PageNumbersOf picks page
 * numbers for the type, each number selects a row of PageTable, and MachineParaPages makes the row
 * a CParaGroupInfo with translated names and an index range looked up from two GUIDs. The numbers
 * are written by hand in the switch, so a row's position is its identity: a new page belongs at
 * the end of the table, since a row put in between shifts every number after it. Nothing is kept
 * between calls.
 */
#include "MachineParaPages.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include <QCoreApplication>

#include <utility>

namespace {

// One page: two untranslated names and the GUIDs of the first and last parameter of its range. The
// pointers refer to string literals, which live as long as the program, so a row owns nothing.
struct PageRow
{
    // Pages of one group carry the same text here, and each machine's list keeps them next to each
    // other: AXIS covers pages 1 to 9 of type 2.
    const char *group;
    // Not unique, so it cannot serve as a key: "Advanced" stands under AXIS, DO, DI and HOLDER,
    // and "B Axis" is the title of both page 44 and page 47.
    const char *title;
    // The range is named by GUIDs and becomes indices only when a list is built, so the table
    // holds no number that depends on where a parameter stands. Some rows share a start and differ
    // in their end, as pages 20 and 41 do.
    const char *firstGuid;
    const char *lastGuid;
};

// Every page any machine type shows, numbered from 1; a table parameter
// (a value of rows) is a page of its own, first and last the same.
const PageRow PageTable[] = {
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "X Axis"),
     "{91008CA3-2215-47FC-AED9-A7D8E574FA8A}", "{79794C19-1322-4CB8-8A02-FDD6C4FCC88A}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Y1 Axis"),
     "{9C1D2D80-62EB-4A0D-BA27-582C1B3E00C4}", "{6681A7D8-DEB4-4546-9382-D01D7BC00C44}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Y2 Axis"),
     "{173C0A67-160B-4B04-A795-8C8EF373A173}", "{3FA67FDE-675B-43E8-9E38-FB7F8CD1882C}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Y3 Axis"),
     "{22A3A189-C295-4119-8E46-747CBEFD739A}", "{76598E72-1A8F-453D-8566-D4B540676455}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B1 Axis"),
     "{C5F0E2ED-8C2B-4D03-AD61-9092F44E3E7A}", "{656E4221-E819-4E66-96C3-5178F1612434}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B2 Axis"),
     "{78C4B086-5A34-4E5B-9C77-F19253C3AE21}", "{EA4B9596-6B0E-4C78-96CC-7717E9CA68E6}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B3 Axis"),
     "{733B1111-E32A-490F-BD51-335D01A1AAB2}", "{271796F9-2CCB-4ACB-A6BF-1E70E48C4544}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{5E1990A5-C438-44A7-A851-706E032FBBFF}", "{FFC5A91B-422E-41B3-BA51-397136E9C94D}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Short Tail"),
     "{FA0BC68C-D3ED-47A5-8693-1A157D524734}", "{5483AE12-9D99-4228-B61C-C2E387C51304}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HVT"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{ADF98FF0-E2ED-4FE1-AE91-52C1AED8974F}", "{E4C6AA20-2C4A-446A-8DFE-8B63F81C1610}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "ECH"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{EA8F0AB7-BA3D-409E-B784-A73927E3734D}", "{15464467-A560-49E6-BCDE-DF1A985F02F0}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "EXTEND CARD"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{71EF2EF4-FA98-4E26-AFF8-CE0E5C89B667}", "{6E8CE967-5D4F-46D6-AA16-703804D2BD13}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "LASER"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{695B3350-6141-4BFB-97DA-DDDC4C5D8BB9}", "{EFB15B55-0A29-4010-A27C-79A619CB52C3}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "GAS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Magnetic Valve"),
     "{9CEA3B03-1F50-49A0-B92E-CF5656D58435}", "{617C9FEC-2955-413D-86DF-29B51C51CC9A}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "GAS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Proportional Valve"),
     "{E0A95040-C399-4AB2-B816-C1EFFFD43AC5}", "{C4EE0BEA-3EE7-409C-A57C-75900741E3FF}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "GAS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Gas Warn"),
     "{97CB36D5-8021-43A9-B7E7-09D580FD2A94}", "{47527E8F-BD03-4F3A-805D-20D052932D57}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DO"), QT_TRANSLATE_NOOP("CHardParamDlg", "Custom DO"),
     "{4A47FABD-9520-4AD4-9C43-8351B56FB892}", "{4A47FABD-9520-4AD4-9C43-8351B56FB892}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DO"), QT_TRANSLATE_NOOP("CHardParamDlg", "Indicator"),
     "{7C1EE4B4-B27E-4693-A7B7-173DE5F649AF}", "{7C1EE4B4-B27E-4693-A7B7-173DE5F649AF}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DO"), QT_TRANSLATE_NOOP("CHardParamDlg", "Lubricate"),
     "{4238255B-55A7-4C3A-B787-777BA2C9D130}", "{D6615900-253E-4379-974D-2D4EEBF7D28F}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DO"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{E3EF7760-A7D8-4E26-84EB-06BB02539986}", "{5A5176B4-C5B2-408A-ABA0-93B6CB18D564}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DI"), QT_TRANSLATE_NOOP("CHardParamDlg", "Custom Action"),
     "{94AAE139-FE63-436B-906F-D61DBBC77429}", "{94AAE139-FE63-436B-906F-D61DBBC77429}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DI"), QT_TRANSLATE_NOOP("CHardParamDlg", "Custom Warning"),
     "{861A18D0-96F9-4FE6-957F-2CD9664839C8}", "{861A18D0-96F9-4FE6-957F-2CD9664839C8}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DI"), QT_TRANSLATE_NOOP("CHardParamDlg", "Custom DI"),
     "{7F6BFAA5-9095-4013-A1CB-EF16001D8C3B}", "{7F6BFAA5-9095-4013-A1CB-EF16001D8C3B}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DI"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{BFD17C05-5B55-401A-8BF7-55862DA9E0DD}", "{BFD17C05-5B55-401A-8BF7-55862DA9E0DD}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HOLDER"), QT_TRANSLATE_NOOP("CHardParamDlg", "Holder 1"),
     "{064C64FF-C020-4E75-82B8-BBE95677B94B}", "{16BC541D-713F-46E0-91A9-C51C2F7490E6}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HOLDER"), QT_TRANSLATE_NOOP("CHardParamDlg", "Holder 2"),
     "{176016EC-3FA1-4DE5-A4A8-B36C48686BE2}", "{6A1DF819-DAC3-40A2-94C6-2BF1D5D6B699}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HOLDER"), QT_TRANSLATE_NOOP("CHardParamDlg", "Holder 3"),
     "{BF33F513-E903-4619-A6B3-A928457DB1BE}", "{9DC4C0C9-16E6-4908-AA50-DB35EEE9BE5A}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HOLDER"), QT_TRANSLATE_NOOP("CHardParamDlg", "Holder 4"),
     "{ABE3342D-084F-4F0C-96DF-EB7FB96BC503}", "{2A13A5F1-4EEB-4DF3-98F5-20A5C304EA4C}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HOLDER"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{37A3E4CE-083F-4EF1-99B1-A793EC0C25DA}", "{4EF78A39-AE8C-43CD-8E01-919A94429F61}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "CHUCK"), QT_TRANSLATE_NOOP("CHardParamDlg", "Main Chuck"),
     "{EF25581C-04E9-42DE-BD6C-F0CD228A0FD8}", "{2D82A446-3E74-4780-98D8-F83045F3A8BC}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "CHUCK"), QT_TRANSLATE_NOOP("CHardParamDlg", "Middle Chuck"),
     "{4DD47560-9DED-4BE8-AE90-0586420A3B51}", "{BDC211E1-6B66-48D2-8A7C-68654AACD8C7}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "CHUCK"), QT_TRANSLATE_NOOP("CHardParamDlg", "Tail Chuck"),
     "{C964ACDD-2577-4C9D-BD12-69DB93EBB4D0}", "{E02A8ABD-DFED-4DA5-AB58-DC09A0926CC0}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{D4623C25-0061-413A-A733-3E99EB9C3FDB}", "{7EDB1709-6619-4258-896C-FE720FC5FB47}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Machine Size"),
     "{47EFCBD6-E182-4B84-80FB-25C4F9D84479}", "{0B9D8967-AE20-4F7F-A82E-57D9C6625A56}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Auxiliary Clutch"),
     "{DB342062-EC18-46B6-96B9-C0F17D188974}", "{46426E25-060B-4E82-A4BA-386E18372C11}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Tube Flip Action"),
     "{AF692159-3D6F-4D5A-B3B1-5289841B2AD8}", "{2DAA388E-703D-4C44-BB7F-2BD0E86601D4}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Switch Mode"),
     "{FE1DE043-33EC-4C51-A2FB-F8D667955745}", "{8699913D-76BB-4567-A373-11E0C2434AE7}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Basic Load Tube"),
     "{30177531-A4E1-46EA-81D4-96C7E87D9A6F}", "{81279CF9-499E-4421-A302-EC8BD38A49A5}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "SEEK WELD SEAM"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{0FAFBEDE-D478-43FF-880F-90511EF69BD6}", "{A5002473-0CBB-48DE-A265-D134FAC1C5F3}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "ADVANCED"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", "{F4C7D90F-F908-4D35-B042-410D739336E7}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "DO"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{E3EF7760-A7D8-4E26-84EB-06BB02539986}", "{926759CC-420E-42FF-8EBD-9AD2985E1B3E}"},
    // The machine size of the three-chuck machine whose middle chuck moves
    // is the same range as page 34's: a range starting at a parameter no
    // table holds would leave the page empty.
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Machine Size"),
     "{47EFCBD6-E182-4B84-80FB-25C4F9D84479}", "{0B9D8967-AE20-4F7F-A82E-57D9C6625A56}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Y Axis"),
     "{9C1D2D80-62EB-4A0D-BA27-582C1B3E00C4}", "{447B6177-4C02-4DC4-9931-914EF6CB7D03}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B Axis"),
     "{C5F0E2ED-8C2B-4D03-AD61-9092F44E3E7A}", "{3DA2FDEF-0794-4742-BF6D-A55156F6AE24}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "OFFLOADER"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{ABD4FDD2-1CAD-4DF7-B73F-6B7D660139FD}", "{87B2C814-06EE-48C5-B53E-8DD6572C1E07}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Z Axis"),
     "{8F5BE3AF-DDCB-4EB7-80E2-44592F674F9B}", "{2E7F684F-B78E-4868-9EEC-B0F49D2B6842}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B Axis"),
     "{0CA81AC3-4B68-464F-A358-9959F53A516A}", "{A4B97151-9043-4AB2-94F4-9B8963A0334D}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "HVT"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{ADF98FF0-E2ED-4FE1-AE91-52C1AED8974F}", "{180D8F6E-9FC7-41A3-B56D-AF5CF087642C}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "ADVANCED"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", "{045F3C5E-41A2-4F5E-9F17-9837B9ACA711}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "V Axis"),
     "{CF383110-D5A6-48BE-948D-40060D5FE3F0}", "{7EE8CAD6-25D6-4F09-A676-157702CE835C}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Press Tube"),
     "{0C1BE2F3-250C-44E7-AD8E-B1534FCB76C2}", "{CD10B27D-1895-465C-B1AB-FEA86E5BED3B}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Clear Dust"),
     "{530B5958-3222-4038-BCB2-DD8E2715EB2F}", "{49CB7BD0-1E8F-4B5F-9EB1-34B2B4B4CAFA}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Load Tube"),
     "{25DB2635-E0B9-47F2-8EC9-708874C1172C}", "{C3098AB0-369B-44B9-9B14-04ED45A64143}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Process"),
     "{A626EF0B-6A1A-44D3-86DF-754D467F9C7B}", "{03AB1502-1391-414D-A187-139628BD8CF8}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Tube Flip Action"),
     "{AF692159-3D6F-4D5A-B3B1-5289841B2AD8}", "{2DAA388E-703D-4C44-BB7F-2BD0E86601D4}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Y2 Axis"),
     "{15DCCC93-3305-43A1-B48F-5C1ED4C6DFEB}", "{9ED2B4E7-B804-4C21-895C-8DEAE6071CE5}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Ext U Axis"),
     "{0A8633BC-EC21-449A-9801-C0ECFAC197B4}", "{7863A0C2-7553-4EC8-8A22-4132F23DCBBF}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Ext V Axis"),
     "{CDBE62EB-0F00-4B12-AB5D-353FE65A3686}", "{FB688064-9607-4141-82D2-CB01E2067753}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AUTO LOAD TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "Process"),
     "{A626EF0B-6A1A-44D3-86DF-754D467F9C7B}", "{83261A40-8EBE-4E00-BC3F-E69EDB1941CD}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "B1 Axis"),
     "{C5F0E2ED-8C2B-4D03-AD61-9092F44E3E7A}", "{3DA2FDEF-0794-4742-BF6D-A55156F6AE24}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "AXIS"), QT_TRANSLATE_NOOP("CHardParamDlg", "Advanced"),
     "{5E1990A5-C438-44A7-A851-706E032FBBFF}", "{BA2E983F-ABCA-47FE-92D6-D31C1FBB3A7E}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "FEED TUBE"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{D4623C25-0061-413A-A733-3E99EB9C3FDB}", "{79FF4EF3-387A-45E2-AE77-10B7E74D7F43}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "SEEK WELD SEAM"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{809A018D-B61C-406A-A36D-E59B2C2D07BF}", "{A5002473-0CBB-48DE-A265-D134FAC1C5F3}"},
    {QT_TRANSLATE_NOOP("CHardParamDlg", "ADVANCED"), QT_TRANSLATE_NOOP("CHardParamDlg", "General"),
     "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", "{AF939A80-68FF-41A4-BA67-70EE86EBCC96}"},
};

constexpr int PageTableSize = int(sizeof(PageTable) / sizeof(PageTable[0]));
// Stops the build when a row is added or removed without a look at the page numbers below. It
// checks the count alone: two swapped rows still make 64, yet the lists that name them would
// change.
static_assert(PageTableSize == 64, "pages are numbered 1 to 64");

// Page numbers from first to last, both included, appended to the list.
void AppendRange(std::vector<int> &p_pages, int p_first, int p_last)
{
    // With both ends included, {41, 41} gives the single page 41; a first above the last would add
    // nothing.
    for (int page = p_first; page <= p_last; ++page)
        p_pages.push_back(page);
}

using Span = std::pair<int, int>;

// Joins the spans in the order written, without sorting or dropping repeats, because that is the
// order of the finished pages. {1, 19}, {41, 41}, {21, 33} gives 1 to 19, then 41, then 21 to 33,
// so page 41 stands where page 20 would.
std::vector<int> Pages(std::initializer_list<Span> p_spans)
{
    std::vector<int> pages;
    for (const Span &span : p_spans)
        AppendRange(pages, span.first, span.second);
    return pages;
}

// The connect type matters for machine type 0 only. Where a machine needs another range for a
// familiar page, its list names a variant row, numbered 41 or above, at the place of the usual
// one. Numbers written here must stay within 1 to 64, as the caller indexes the table without a
// check.
std::vector<int> PageNumbersOf(int p_machineType, int p_zfConnectType)
{
    switch (p_machineType) {
    case 2:
        // The first 40 rows in table order. This is the only list with page 20 for the advanced DO
        // parameters; the others take page 41.
        return Pages({{1, 40}});
    case 6:
        // The same 40 places as type 2, with page 41 for 20 and page 42 for 34. Page 41 starts at
        // the same parameter as page 20 but ends at another; page 42 repeats the range and names
        // of page 34.
        return Pages({{1, 19}, {41, 41}, {21, 33}, {42, 42}, {35, 40}});
    case 0:
        // This connect type has a list of its own with 22 pages: Z Axis and B Axis (46, 47) follow
        // Y Axis, page 48 takes the place of 10 for HVT, and page 49 that of 40. Short Tail, ECH,
        // EXTEND CARD and the holder pages are left out.
        if (p_zfConnectType == 2)
            return Pages({{1, 1}, {43, 43}, {46, 47}, {8, 8}, {48, 48}, {13, 19}, {41, 41}, {21, 24},
                          {30, 30}, {38, 39}, {49, 49}});
        // Every other connect type gets 29 pages. Pages 43 and 44, one Y and one B axis, stand for
        // pages 2 to 7, Short Tail (9) is left out, and OFFLOADER (45) comes between the main
        // chuck and the load tube page.
        return Pages({{1, 1}, {43, 44}, {8, 8}, {10, 19}, {41, 41}, {21, 30}, {45, 45}, {38, 40}});
    case 3:
        // 28 pages: V Axis (50) follows the B axis, and the five AUTO LOAD TUBE pages, 51 to 55,
        // stand where other types have FEED TUBE or LOAD TUBE. Page 55 is the range of page 36
        // under another group name.
        return Pages({{1, 1}, {43, 44}, {50, 50}, {8, 8}, {10, 19}, {41, 41}, {21, 24}, {30, 30},
                      {51, 55}, {39, 40}});
    case 4:
        // Differs from type 3 in two places: pages 56 to 58 replace V Axis (50), and Process is
        // page 59 instead of 54, with the same start and another end. The span 51 to 55 is split
        // to keep Process in fourth place. That makes 28 - 1 + 3 = 30 pages.
        return Pages({{1, 1}, {43, 44}, {56, 58}, {8, 8}, {10, 19}, {41, 41}, {21, 24}, {30, 30},
                      {51, 53}, {59, 59}, {55, 55}, {39, 40}});
    case 1:
    case 5:
        // 34 pages. Page 60 is the range of page 44 under the title "B1 Axis", with B2 Axis (6)
        // next to it. Pages 61, 62 and 64 stand for 8, 33 and 40 with other ends, while page 63
        // stands for 39 with another start.
        return Pages({{1, 1}, {43, 43}, {60, 60}, {6, 6}, {61, 61}, {9, 19}, {41, 41}, {21, 31},
                      {45, 45}, {62, 62}, {35, 36}, {63, 64}});
    default:
        // An unknown type, such as 7 or -1, gets no pages, so MachineParaPages returns an empty
        // list for it and reports no error.
        return {};
    }
}

} // namespace

std::vector<CParaGroupInfo> MachineParaPages(int p_machineType, int p_zfConnectType)
{
    std::vector<CParaGroupInfo> pages;
    for (int number : PageNumbersOf(p_machineType, p_zfConnectType)) {
        // Pages count from 1 and the array from 0: page 41 is PageTable[40].
        const PageRow &row = PageTable[number - 1];
        CParaGroupInfo page;
        // The context must be the one the table's QT_TRANSLATE_NOOP marks name, or the lookup
        // finds nothing and the source text shows. Translating here, not in the table, gives the
        // texts of the language installed at the time of the call.
        page.groupName = QCoreApplication::translate("CHardParamDlg", row.group);
        page.pageTitle = QCoreApplication::translate("CHardParamDlg", row.title);
        // Every page points at the same table; only the range tells pages apart.
        page.table = HardParaTable;
        // On a page of one table parameter, such as page 17, both GUIDs are equal and so first
        // equals last: last belongs to the page and is not one past its end.
        page.first = GetParaIndex(QLatin1String(row.firstGuid));
        page.last = GetParaIndex(QLatin1String(row.lastGuid));
        pages.push_back(page);
    }
    return pages;
}
