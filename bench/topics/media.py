"""Video, against FFmpeg run by hand with the same options."""

import subprocess

SCALE = "scale='min(1280,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:force_divisible_by=2"
WEBM = ["-c:v", "libvpx-vp9", "-crf", "34", "-b:v", "0", "-row-mt", "1", "-cpu-used", "4", "-c:a", "libopus"]
OPTIONS = ["-c:v", "libx264", "-crf", "28", "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-c:a", "aac", "-vf", SCALE]


def measure(bench):
    for seconds, target in (4, 1.25), (60, 1.05):
        clip = bench.folder / f"clip-{seconds}.mp4"
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-f", "lavfi",
                        "-i", "sine", "-t", str(seconds), "-preset", "ultrafast", clip], check=True)
        by_hand = bench.time(["ffmpeg", "-v", "error", "-nostdin", "-i", clip, *OPTIONS, bench.out / "clip.mp4"])
        ours = bench.workflow("Compress video", [clip])
        bench.compare(f"Compress video, {seconds} s of 1080p", ours, "FFmpeg", by_hand, target)

    # The encoder's default of a key frame every 250 frames makes it slow to find an exact time.
    clip = bench.folder / "long.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=30", "-f", "lavfi",
                    "-i", "sine", "-t", "90", "-pix_fmt", "yuv420p", clip], check=True)
    strip = bench.program("media")
    times = [float(subprocess.run([strip, clip], capture_output=True, text=True, check=True).stdout.split()[0])
             for _ in range(3)]
    bench.report("The timeline's strip of 90 s of 1080p, with its length", min(times), "s", 1)

    # Telling whether a file is cut short reads the packets of its last seconds, not those of the whole film.
    minute = bench.folder / "minute.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30", "-f", "lavfi", "-i",
                    "sine", "-t", "60", "-preset", "ultrafast", minute], check=True)
    listing = bench.folder / "minutes.txt"
    listing.write_text(f"file '{minute}'\n" * 120)
    film = bench.folder / "film.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "concat", "-safe", "0", "-i", listing, "-c", "copy", film],
                   check=True)
    bench.report("Video details of a 2-hour MP4", bench.workflow("Video details", [film]).seconds, "s", 1)

    # WebM beside FFmpeg at the encoder's settings for files, on a clip with the grain of a camera.
    clip = bench.folder / "grain.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30", "-f", "lavfi",
                    "-i", "sine", "-t", "8", "-vf", "noise=alls=12:allf=t", "-preset", "ultrafast", clip], check=True)
    by_hand = bench.time(["ffmpeg", "-v", "error", "-nostdin", "-i", clip, *WEBM, bench.out / "grain.webm"])
    ours = bench.workflow("Video to WebM", [clip])
    bench.compare("Video to WebM, 8 s of 720p", ours, "FFmpeg", by_hand, 1.5)
