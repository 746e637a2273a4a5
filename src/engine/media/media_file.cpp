#include "engine/media/media_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {

namespace {

constexpr const char* SoundFormats = "wav,ogg,mp3";
constexpr const char* VideoFormats = "mov,mp4,matroska,webm,ogg,hls,mpegts,aac";
constexpr const char* SilenceMicroseconds = "30000000";
constexpr int ReadBufferSize = 16384;
constexpr int64_t MaxPixels = 4096 * 2304;
constexpr size_t MaxSoundFrames = size_t(3600) * SampleRate;

int Check(int result) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw MediaError(text);
    }
    return result;
}

/// A pointer that the library fills in and `Free` empties.
template <class T, void (*Free)(T**)>
struct Owned {
    T* pointer = nullptr;

    Owned(T* owned = nullptr) : pointer(owned) {}
    Owned(const Owned&) = delete;
    ~Owned() { Free(&pointer); }
    operator T*() const { return pointer; }
    T* operator->() const { return pointer; }
};

void FreeInput(AVIOContext** input) {
    if (*input)
        av_freep(&(*input)->buffer);
    avio_context_free(input);
}

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

/// Bytes in memory, read as a file.
struct MemoryInput {
    ByteSpan data;
    size_t position = 0;

    static int Read(void* opaque, uint8_t* buffer, int room) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        const size_t count = std::min(size_t(room), self.data.size() - self.position);
        std::copy_n(self.data.begin() + ptrdiff_t(self.position), count, buffer);
        self.position += count;
        return count > 0 ? int(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        if (whence == AVSEEK_SIZE)
            return std::ssize(self.data);
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self.data))
            return AVERROR(EINVAL);
        self.position = size_t(offset);
        return offset;
    }
};

/// One stream of a file with its decoder; without a stream it takes and gives nothing.
struct Decoder {
    AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;

    void Open(AVFormatContext* format, AVMediaType type) {
        const AVCodec* kind = nullptr;
        const int index = av_find_best_stream(format, type, -1, -1, &kind, 0);
        if (index < 0)
            return;
        stream = format->streams[index];
        codec.pointer = avcodec_alloc_context3(kind);
        Check(avcodec_parameters_to_context(codec, stream->codecpar));
        codec->pkt_timebase = stream->time_base;
        codec->max_pixels = MaxPixels;
        Check(avcodec_open2(codec, kind, nullptr));
    }

    /// Null marks the end. A damaged packet is dropped, and playing goes on.
    void Send(const AVPacket* packet) {
        if (stream && (!packet || packet->stream_index == stream->index))
            avcodec_send_packet(codec, packet);
    }

    bool Receive(AVFrame* frame) { return stream && avcodec_receive_frame(codec, frame) == 0; }

    void Reset() {
        if (stream)
            avcodec_flush_buffers(codec);
    }
};

}

class MediaFile::Reader {
public:
    Facts facts;

    explicit Reader(ByteSpan soundData) : m_Memory{soundData} {
        m_Input.pointer =
            avio_alloc_context(static_cast<uint8_t*>(av_malloc(ReadBufferSize)), ReadBufferSize, 0,
                               &m_Memory, MemoryInput::Read, nullptr, MemoryInput::Seek);
        m_Format->pb = m_Input;
        Open("", SoundFormats, "none");
        if (!facts.hasSound)
            throw MediaError("The data holds no sound");
    }

    Reader(const std::string& location, bool isLocal, const std::atomic<bool>& cancelled) {
        m_Format->interrupt_callback = {
            [](void* flag) -> int { return *static_cast<std::atomic<bool>*>(flag); },
            const_cast<std::atomic<bool>*>(&cancelled)};
        if (isLocal)
            Open("file:" + location, VideoFormats, "file");
        else
            Open(location, VideoFormats, "http,https,tcp,tls,crypto");

        m_Video.Open(m_Format, AVMEDIA_TYPE_VIDEO);
        if (!m_Video.stream || m_Video.codec->width <= 0 || m_Video.codec->height <= 0)
            throw MediaError("The file holds no video");
        facts.width = m_Video.codec->width;
        facts.height = m_Video.codec->height;
        facts.frameRate = av_q2d(av_guess_frame_rate(m_Format, m_Video.stream, nullptr));
    }

    std::optional<Piece> ReadNext() {
        while (true) {
            if (m_Video.Receive(m_Frame))
                return Piece{.time = TimeOfFrame(m_Video), .picture = ConvertPicture()};
            if (m_Sound.Receive(m_Frame))
                return Piece{.time = TimeOfFrame(m_Sound), .samples = ConvertSound()};
            if (m_IsDrained)
                return std::nullopt;
            FeedDecoders();
        }
    }

    void Seek(double seconds) {
        const int64_t target = GetStart() + int64_t(seconds * AV_TIME_BASE);
        Check(av_seek_frame(m_Format, -1, target, AVSEEK_FLAG_BACKWARD));
        m_Video.Reset();
        m_Sound.Reset();
        m_IsDrained = false;
    }

private:
    void Open(const std::string& url, const char* formats, const char* protocols) {
        av_log_set_level(AV_LOG_QUIET);
        Owned<AVDictionary, av_dict_free> options;
        av_dict_set(&options.pointer, "format_whitelist", formats, 0);
        av_dict_set(&options.pointer, "protocol_whitelist", protocols, 0);
        av_dict_set(&options.pointer, "tls_verify", "1", 0);
        av_dict_set(&options.pointer, "rw_timeout", SilenceMicroseconds, 0);
        Check(avformat_open_input(&m_Format.pointer, url.c_str(), nullptr, &options.pointer));
        Check(avformat_find_stream_info(m_Format, nullptr));
        m_Sound.Open(m_Format, AVMEDIA_TYPE_AUDIO);
        facts.seconds = double(std::max<int64_t>(m_Format->duration, 0)) / AV_TIME_BASE;
        facts.hasSound = m_Sound.stream != nullptr;
        facts.canSeek = m_Format->pb && m_Format->pb->seekable;
    }

    void FeedDecoders() {
        av_packet_unref(m_Packet);
        const int result = av_read_frame(m_Format, m_Packet);
        m_IsDrained = result == AVERROR_EOF;
        // A connection that broke also reads as the end of the file.
        if (!m_IsDrained)
            Check(result);
        else if (m_Format->pb && m_Format->pb->error != AVERROR_EOF)
            Check(m_Format->pb->error);
        for (Decoder* decoder : {&m_Video, &m_Sound})
            decoder->Send(m_IsDrained ? nullptr : m_Packet.pointer);
    }

    int64_t GetStart() const {
        return m_Format->start_time == AV_NOPTS_VALUE ? 0 : m_Format->start_time;
    }

    double TimeOfFrame(const Decoder& decoder) {
        if (m_Frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            m_LastTime =
                double(m_Frame->best_effort_timestamp) * av_q2d(decoder.stream->time_base) -
                double(GetStart()) / AV_TIME_BASE;
        }
        return m_LastTime;
    }

    Picture ConvertPicture() {
        m_Scaler.pointer = sws_getCachedContext(
            m_Scaler, m_Frame->width, m_Frame->height, AVPixelFormat(m_Frame->format), facts.width,
            facts.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_Scaler)
            throw MediaError("The video's pixel format is unknown");
        // The scaler writes whole vectors, so it gets a padded frame of the library's own making.
        Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
        Check(sws_scale_frame(m_Scaler, converted, m_Frame));
        Picture picture(facts.width, facts.height);
        for (int y = 0; y < facts.height; ++y) {
            std::memcpy(&picture.At(0, y), converted->data[0] + y * converted->linesize[0],
                        size_t(facts.width) * sizeof(Color32));
        }
        return picture;
    }

    Samples ConvertSound() {
        const auto shape =
            std::tuple(m_Frame->format, m_Frame->sample_rate, m_Frame->ch_layout.nb_channels);
        if (std::exchange(m_SoundShape, shape) != shape)
            SetUpResampler();
        Samples samples(size_t(Check(swr_get_out_samples(m_Resampler, m_Frame->nb_samples))));
        auto* output = reinterpret_cast<uint8_t*>(samples.data());
        samples.resize(size_t(Check(swr_convert(m_Resampler, &output, int(samples.size()),
                                                const_cast<const uint8_t**>(m_Frame->extended_data),
                                                m_Frame->nb_samples))));
        return samples;
    }

    void SetUpResampler() {
        AVChannelLayout stereo{};
        AVChannelLayout source{};
        av_channel_layout_default(&stereo, 2);
        av_channel_layout_default(&source, m_Frame->ch_layout.nb_channels);
        Check(swr_alloc_set_opts2(&m_Resampler.pointer, &stereo, AV_SAMPLE_FMT_S16, SampleRate,
                                  &source, AVSampleFormat(m_Frame->format), m_Frame->sample_rate, 0,
                                  nullptr));
        Check(swr_init(m_Resampler));
    }

    MemoryInput m_Memory;
    Owned<AVIOContext, FreeInput> m_Input;
    Owned<AVFormatContext, avformat_close_input> m_Format{avformat_alloc_context()};
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_Frame{av_frame_alloc()};
    Owned<SwsContext, FreeScaler> m_Scaler;
    Owned<SwrContext, swr_free> m_Resampler;
    Decoder m_Video;
    Decoder m_Sound;
    /// The sample format, rate and channel count that the resampler was made for.
    std::tuple<int, int, int> m_SoundShape;
    double m_LastTime = 0;
    bool m_IsDrained = false;
};

MediaFile::MediaFile(ByteSpan soundData) : m_Reader(std::make_unique<Reader>(soundData)) {}

MediaFile::MediaFile(const std::string& location, bool isLocal, const std::atomic<bool>& cancelled)
    : m_Reader(std::make_unique<Reader>(location, isLocal, cancelled)) {}

MediaFile::~MediaFile() = default;

const MediaFile::Facts& MediaFile::GetFacts() const {
    return m_Reader->facts;
}

std::optional<MediaFile::Piece> MediaFile::ReadNext() {
    return m_Reader->ReadNext();
}

Samples MediaFile::ReadAllSound() {
    Samples all;
    while (const auto piece = ReadNext()) {
        all.insert(all.end(), piece->samples.begin(), piece->samples.end());
        if (all.size() > MaxSoundFrames)
            throw MediaError("The sound is too long");
    }
    return all;
}

void MediaFile::Seek(double seconds) {
    m_Reader->Seek(seconds);
}

}
