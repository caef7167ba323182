// The rows of the custom PLC table and of the PLC table.

#include "params/ParaCatalogue.h"
#include "params/ParaCatalogueRows.h"
#include "params/ParaRowBuilder.h"

const char DefaultCustomPLCProcessText[] =
    R"([{"groupName":"Disabled","dataList":[]},{"groupName":"Custom PLC 1","dataList":[]},)"
    R"({"groupName":"Custom PLC 2","dataList":[]},{"groupName":"Custom PLC 3","dataList":[]}])";

void FillCustomPLCParaTable(CParaDataInfo *t)
{
    const CParaRowBuilder r("CustomPLC");
    CSysPara &s = g_sysPara;
    // clang-format off
    t[0] = r.Bool("{6CE05C62-BBC3-4862-852C-4ECF0B51D8FE}", QT_TRANSLATE_NOOP("QObject", "Custom PLC Info Valid"), &s.m_customPLCInfoValid, "0");
    t[1] = r.Text("{1C2DBB53-EEC6-4B35-8810-D3ED84E0915F}", QT_TRANSLATE_NOOP("QObject", "Custom PLC Process"), &s.m_customPLCText, DefaultCustomPLCProcessText);
    // clang-format on
}

// The keys of rows 1 to 4 are the names of the PLC process points, in order.
void FillPLCParaTable(CParaDataInfo *t)
{
    const CParaRowBuilder r("PLC");
    CSysPara &s = g_sysPara;
    // clang-format off
    t[0] = r.Bool("{0EE07904-FF46-44A5-8A51-4F1FD80220A1}", QT_TRANSLATE_NOOP("QObject", "PLC Info Valid"), &s.m_plcInfoValid, "0");
    t[1] = r.Text("{49A07EDB-F199-4A64-B13F-BD1772A758B2}", QT_TRANSLATE_NOOP("QObject", "Before Start Process"), &s.m_plcSequences[0].text);
    t[2] = r.Text("{CAA3768A-7479-4400-9FA7-9E8EAD3A690E}", QT_TRANSLATE_NOOP("QObject", "After Process Done"), &s.m_plcSequences[1].text);
    t[3] = r.Text("{4A18B692-49FD-4E03-98E1-3249AC53571C}", QT_TRANSLATE_NOOP("QObject", "After Process Paused"), &s.m_plcSequences[2].text);
    t[4] = r.Text("{54AC0E96-49D1-4C0B-84D2-805F30FDCCC6}", QT_TRANSLATE_NOOP("QObject", "Custom PLC Process"), &s.m_plcSequences[3].text);
    // clang-format on
}
