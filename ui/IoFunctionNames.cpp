/*
 * Builds the port names in two shared arrays: every entry is first reset to its bare number, then
 * each label is appended to the entry of its port, outputs and inputs apart.
 */
#include "ui/IoFunctionNames.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/CardPortLabels.h"

namespace {

// Ports outside 1 to 16 (0 is "no port") name no entry.
bool IsCardPort(int p_port)
{
    return p_port >= 1 && p_port <= PortNameCount;
}

void AppendName(QString (&p_names)[PortNameCount], int p_port, const QString &p_label)
{
    if (!IsCardPort(p_port))
        return;
    QString &entry = p_names[p_port - 1];
    // An entry still equal to its number has no label yet. Port 3 goes from "3" to "3 Air", and a
    // second label makes it "3 Air/Dust".
    if (entry == QString::number(p_port))
        entry += QLatin1Char(' ') + p_label;
    else
        entry += QLatin1Char('/') + p_label;
}

void ResetNames(QString (&p_names)[PortNameCount])
{
    for (int port = 1; port <= PortNameCount; ++port)
        p_names[port - 1] = QString::number(port);
}

} // namespace

void AppendOutputName(int p_port, const QString &p_label)
{
    AppendName(OutputPortNames, p_port, p_label);
}

void AppendInputName(int p_port, const QString &p_label)
{
    AppendName(InputPortNames, p_port, p_label);
}

void BuildIoFunctionNames()
{
    // Without the reset, a second build would append the labels again to those of the first.
    ResetNames(OutputPortNames);
    ResetNames(InputPortNames);
    for (const CardPortLabel &label : PlcStepPortLabels(*GetHardPara(), *GetSysPara())) {
        if (label.output)
            AppendOutputName(label.port, label.text);
        else
            AppendInputName(label.port, label.text);
    }
}
