"""Video, against FFmpeg run by hand with the same options."""

import subprocess

SCALE = "scale='min(1280,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:force_divisible_by=2"
OPTIONS = ["-c:v", "libx264", "-crf", "28", "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-c:a", "aac", "-vf", SCALE]


def measure(bench):
    for seconds, target in (4, 1.25), (60, 1.05):
        clip = bench.folder / f"clip-{seconds}.mp4"
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-f", "lavfi",
                        "-i", "sine", "-t", str(seconds), "-preset", "ultrafast", clip], check=True)
        by_hand = bench.time(["ffmpeg", "-v", "error", "-nostdin", "-i", clip, *OPTIONS, bench.out / "clip.mp4"])
        ours = bench.workflow("Compress video", [clip])
        bench.compare(f"Compress video, {seconds} s of 1080p", ours, "FFmpeg", by_hand, target)
