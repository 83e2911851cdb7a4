// SPDX-License-Identifier: MIT
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>

#include "Dsp.h"

namespace synth {

namespace {

// A fixed stream serial keeps the files byte for byte the same from one run to the next.
constexpr int kSerial = 0x766f6c74;
// Samples per channel handed to the encoder in one go.
constexpr int kBlock = 1024;

// Without `flush` only pages that libogg considers full come out, and the rest waits for more
// packets. With it, a part-filled page is forced out too. A short write returns false.
bool WritePages(ogg_stream_state& os, std::FILE* f, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, f) != static_cast<size_t>(page.header_len)) return false;
        if (std::fwrite(page.body, 1, page.body_len, f) != static_cast<size_t>(page.body_len)) return false;
    }
    return true;
}

}  // namespace

// Every channel must be as long as the first, whose size sets the length. The file is created
// before the encoder is set up, so a failure can leave an incomplete one behind.
bool WriteOgg(const std::string& path, const std::vector<std::vector<float>>& channels, float quality) {
    if (channels.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    bool ok = vorbis_encode_init_vbr(&vi, static_cast<long>(channels.size()), kRate, quality) == 0;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "voltrix synth");
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    if (ok) {
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_init(&os, kSerial);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // The flush ends the header pages here, so that audio starts on a fresh page as the Vorbis
        // format requires.
        ok = WritePages(os, f, true);

        const size_t total = channels[0].size();
        bool ended = false;
        // Runs until the encoder marks its last packet, not until the samples run out: 2500
        // samples go in as 1024, 1024 and 452, then one empty pass closes the stream.
        for (size_t pos = 0; ok && !ended;) {
            const size_t n = std::min<size_t>(kBlock, total - pos);
            if (n == 0) {
                // A count of zero tells the encoder that the input has ended, which makes it mark
                // the final packet.
                vorbis_analysis_wrote(&vd, 0);
            } else {
                float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
                for (size_t c = 0; c < channels.size(); ++c)
                    for (size_t i = 0; i < n; ++i) buffer[c][i] = std::clamp(channels[c][pos + i], -1.0f, 1.0f);
                vorbis_analysis_wrote(&vd, static_cast<int>(n));
                pos += n;
            }
            // One write may yield no block or several, so the encoder is drained before it gets
            // more samples.
            while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                    ogg_stream_packetin(&os, &packet);
                    ok = WritePages(os, f, false);
                    if (packet.e_o_s) ended = true;
                }
            }
        }
        ok = ok && WritePages(os, f, true);
        // These three were only set up if the encoder accepted the settings, so they are cleared
        // inside this branch. The info and comment structs are cleared either way, after the state
        // that refers to them.
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing comes first in the test so that it happens even after a failure, and it can itself
    // report buffered data that did not reach the disk.
    return std::fclose(f) == 0 && ok;
}

}  // namespace synth
