#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Makes the virtual environments that "ansible-test sanity" would build for
# each of its tests, from this machine's Python with its system packages
# (Debian's pylint, pycodestyle, yamllint, voluptuous), so that it runs
# without a network. ansible-test looks for an environment under
# ~/.ansible/test/venv/sanity[.TEST]/VERSION/HASH, the hash being that of the
# pip commands it would run; one with a marker.txt is taken as it is and pip
# is never called. The paths come from ansible-test's own code, so that they
# match the installed ansible-test. Run it in the collection's root:
#   sanity_venvs.py PYTHON_VERSION
import json
import os
import subprocess
import sys

from ansible_test._internal.commands.sanity import (
    SanitySingleVersion, hash_pip_commands, sanity_get_tests)
from ansible_test._internal.host_configs import NativePythonConfig
from ansible_test._internal.python_requirements import collect_requirements


def venv_path(python, name, minimize=False):
    commands = collect_requirements(python=python, controller=True, virtualenv=False, command=None,
                                    ansible=False, cryptography=False, coverage=False,
                                    minimize=minimize, sanity=name)
    label = 'sanity.%s' % name if commands else 'sanity'
    return os.path.join(os.path.expanduser('~/.ansible/test/venv'), label, python.version,
                        hash_pip_commands(commands))


def main():
    version = sys.argv[1]
    python = NativePythonConfig(version=version, path='/usr/bin/python%s' % version)
    paths = {venv_path(python, test.name) for test in sanity_get_tests()
             if isinstance(test, SanitySingleVersion)}
    paths |= {venv_path(python, 'import.%s' % kind, minimize=True) for kind in ('module', 'plugin')}
    paths.add(venv_path(python, 'import'))
    for path in sorted(paths):
        if os.path.exists(os.path.join(path, 'marker.txt')):
            continue
        subprocess.run([python.path, '-m', 'venv', '--system-site-packages', '--without-pip', path],
                       check=True)
        with open(os.path.join(path, 'meta.install.json'), 'w') as f:
            json.dump([], f)
        # What ansible-test would have found: whether PyYAML has libyaml.
        libyaml = subprocess.run([os.path.join(path, 'bin', 'python'), '-c',
                                  'import yaml; print(yaml.__with_libyaml__)'],
                                 capture_output=True, text=True, check=True).stdout.strip() == 'True'
        with open(os.path.join(path, 'meta.yaml.json'), 'w') as f:
            json.dump(libyaml, f)
        open(os.path.join(path, 'marker.txt'), 'w').close()
        print(path)


if __name__ == '__main__':
    main()
