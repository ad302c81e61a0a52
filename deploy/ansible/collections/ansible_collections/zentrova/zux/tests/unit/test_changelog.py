# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# changelogs/changelog.yaml is kept by hand (Debian has no
# antsibull-changelog): it must stay in the layout that tool reads, name the
# version of galaxy.yml, and list every module in the release that added it.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import datetime
import os
import re

import yaml

from ansible.parsing.plugin_docs import read_docstring

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
SEMVER = re.compile(r'^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)$')


def load(*path):
    with open(os.path.join(ROOT, *path)) as f:
        return yaml.safe_load(f)


def test_changelog_is_in_the_layout_of_antsibull_changelog():
    changelog = load('changelogs', 'changelog.yaml')
    config = load('changelogs', 'config.yaml')
    assert set(changelog) == {'ancestor', 'releases'}
    sections = {name for name, title in config['sections']} | {config['prelude_section_name']}
    for version, release in changelog['releases'].items():
        assert SEMVER.match(version), version
        assert set(release) <= {'changes', 'modules', 'plugins', 'objects', 'release_date', 'codename'}
        datetime.date.fromisoformat(release['release_date'])
        for section, entries in release.get('changes', {}).items():
            assert section in sections, section
            if section == config['prelude_section_name']:
                assert isinstance(entries, str)
            else:
                assert entries and all(isinstance(entry, str) for entry in entries), section
        for module in release.get('modules', []):
            assert set(module) == {'name', 'namespace', 'description'}, module


def test_changelog_names_this_version_and_every_module():
    releases = load('changelogs', 'changelog.yaml')['releases']
    version = load('galaxy.yml')['version']
    assert version in releases
    newest = max(releases, key=lambda v: tuple(int(part) for part in v.split('.')))
    assert newest == version, 'galaxy.yml is %s, the changelog ends at %s' % (version, newest)

    listed = {module['name']: (release, module['description'])
              for release, entry in releases.items() for module in entry.get('modules', [])}
    folder = os.path.join(ROOT, 'plugins', 'modules')
    for name in sorted(f[:-3] for f in os.listdir(folder) if f.endswith('.py') and f != '__init__.py'):
        doc = read_docstring(os.path.join(folder, name + '.py'))['doc']
        assert name in listed, '%s is in no release of the changelog' % name
        assert listed[name] == (doc['version_added'], doc['short_description']), name
