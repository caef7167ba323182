// The card link's costs: encoding FIFO items, the CRC of frames, and one
// whole request and reply over the loopback interface.

#include "CardPeer.h"

#include "devices/CardFifoEncoder.h"
#include "devices/CardLink.h"
#include "devices/Crc16Modbus.h"
#include "nc/InterpItem.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// One frame's worth of motion items that change direction and frequency.
QList<CInterpItem> motionItems(int p_count)
{
    QList<CInterpItem> items;
    for (int i = 0; i < p_count; ++i) {
        const int sign = (i / 7) % 2 ? -1 : 1;
        items << CInterpItem::MakeMotion({sign * (i % 200), -sign * (i % 90), i % 3 - 1, i % 250}, i % 256,
                                         (i / 16) % 2 ? 1000 : 2000);
    }
    return items;
}

// Argument 0 the standard encoding, 1 the extended one.
void BM_FifoEncoding(benchmark::State &p_state)
{
    const bool extended = p_state.range(0) == 1;
    const QList<CInterpItem> items = motionItems(158);
    CCardFifoEncoder encoder;
    QList<int> words;
    for (auto _ : p_state) {
        words.clear();
        for (int position = 0; position < items.size(); ++position) {
            if (extended)
                encoder.appendExtended(items[position], position, words);
            else
                encoder.appendStandard(items[position], words);
        }
        benchmark::DoNotOptimize(words.last());
    }
    p_state.SetItemsProcessed(p_state.iterations() * items.size());
    p_state.SetLabel(extended ? "extended" : "standard");
}
BENCHMARK(BM_FifoEncoding)->Arg(0)->Arg(1);

void BM_Crc16Modbus(benchmark::State &p_state)
{
    QByteArray bytes(int(p_state.range(0)), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + 7);
    for (auto _ : p_state)
        benchmark::DoNotOptimize(crc16Modbus(bytes));
    p_state.SetBytesProcessed(p_state.iterations() * bytes.size());
}
BENCHMARK(BM_Crc16Modbus)->Arg(14)->Arg(640)->Arg(65541);

// One exchange, request to decoded reply, against a peer on its own thread.
void BM_ExchangeRoundTrip(benchmark::State &p_state)
{
    CardPeer peer;
    CDeviceSettings settings;
    settings.address = "127.0.0.1";
    settings.port = peer.start();
    settings.ConnTimeout = 2000;
    settings.ConnRetries = 2;
    settings.SendRecvTimeout = 2000;
    settings.SendRecvRetries = 1;
    CCardLink link;
    if (link.Open(settings) != 1)
        throw std::runtime_error("the card peer does not answer");
    const int registers = int(p_state.range(0));
    QList<int> reply;
    for (auto _ : p_state) {
        if (link.cardTransaction({0x30, 1000, registers}, reply) != 1)
            p_state.SkipWithError("exchange failed");
    }
    p_state.SetItemsProcessed(p_state.iterations());
    p_state.SetLabel(std::to_string(registers) + " registers read");
}
BENCHMARK(BM_ExchangeRoundTrip)->Arg(1)->Arg(156)->UseRealTime();

} // namespace
