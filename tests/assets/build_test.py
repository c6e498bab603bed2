"""The resource build, run on a few tiny modules in place of the game's."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PRELUDE = "from pipeline.registry import Folder\n"


class ResourceBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ASSETS, self.root, ignore=shutil.ignore_patterns("content"), dirs_exist_ok=True)
        (self.root / "content").mkdir()
        (self.root / "rules.json").write_text('{"pays": "5"}')
        self.module("words", "GREETING = 'hello'")
        self.module("sign", "from content.words import GREETING\nFolder('.').file('sign.txt', lambda: GREETING)")
        self.module("help", "from pipeline.rules import RULES\nFolder('.').file('help.txt', lambda: RULES.pays)")

    def module(self, name, source):
        (self.root / "content" / f"{name}.py").write_text(PRELUDE + source)

    def build(self):
        return subprocess.run([sys.executable, "-B", "build.py", "--rules=rules.json", "--stamps=stamps.json",
                               "--output=out"], cwd=self.root, capture_output=True, text=True, check=False)

    def assert_remakes_only(self, name, text):
        self.assertIn("Made 1 of 2", self.build().stdout)
        self.assertEqual((self.root / "out" / name).read_text(), text)

    def test_remakes_only_what_a_change_affects(self):
        self.assertIn("Made 2 of 2", self.build().stdout)
        self.assertIn("Made 0 of 2", self.build().stdout)
        self.module("words", "GREETING = 'welcome'")
        self.assert_remakes_only("sign.txt", "welcome")
        (self.root / "rules.json").write_text('{"pays": "10"}')
        self.assert_remakes_only("help.txt", "10")
        (self.root / "out" / "sign.txt").unlink()
        self.assert_remakes_only("sign.txt", "welcome")

    def test_a_broken_source_fails_every_build_by_name(self):
        cases = {"bad.png": "Folder('.').picture('bad.png', (4, 4), lambda w, h: '<unclosed')",
                 "small.png": "from PIL import Image\n"
                              "Folder('.').picture('small.png', (4, 4), lambda w, h: Image.new('RGB', (3, 4)))",
                 "sign.txt": "Folder('.').file('sign.txt', lambda: 'declared twice')",
                 "broken.py": "def ("}
        for name, source in cases.items():
            with self.subTest(name):
                self.module("broken", source)
                for result in (self.build(), self.build()):
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(name, result.stderr)


if __name__ == "__main__":
    unittest.main()
